import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The payment screen (route "cashpayer"): the method, what was sold and what is still owed or
// to give back, the amount keypad and "ຕົກລົງ"; after a settled bill, the change until the
// cashier dismisses it. A landscape window puts the keypad beside the amounts.
Page {
    id: screen
    objectName: "receiptScreen"
    background: GlassBackground {}

    readonly property ReceiptScreenController controller: ReceiptScreenController {
        session: App.session
        onMethodSheetRequested: sheet.open()
        onMethodSheetCloseRequested: sheet.close()
        onResultChanged: {
            if (screen.controller.resultShown)
                result.open()
            else
                result.close()
        }
    }
    readonly property bool wide: width >= 700 && width > height

    // The keyboard types as the keypad does: digits, the point, Backspace; Enter settles,
    // Escape goes back.
    focus: true
    Keys.onPressed: (event) => { event.accepted = screen.controller.keyPressed(event.key, event.text) }
    Component.onCompleted: {
        controller.start()
        forceActiveFocus()
    }
    StackView.onActivated: forceActiveFocus()

    GlassIconButton {
        objectName: "payBack"
        x: 12
        y: 8
        z: 2
        iconName: "back"
        onClicked: screen.controller.back()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.topMargin: 56
        contentHeight: card.height + 24
        clip: true
        visible: screen.controller.hasOrder

        GlassCard {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            width: screen.wide ? Math.min(screen.width - 32, 820) : Math.min(screen.width - 24, 420)
            height: grid.implicitHeight + 40

            GridLayout {
                id: grid
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 20
                columns: screen.wide ? 2 : 1
                columnSpacing: 28
                rowSpacing: 14

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 14

                    GlassButton {
                        objectName: "payType"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: parent.width
                        text: screen.controller.methodName + "  ▾"
                        focusPolicy: Qt.NoFocus
                        onClicked: screen.controller.openMethodSheet()
                    }

                    AmountRow {
                        //: Lao original; faithful translation. The order's total
                        label: qsTr("Sale total")
                        valueName: "saleTotal"
                        value: screen.controller.saleTotalText
                    }
                    AmountRow {
                        labelName: "balanceLabel"
                        label: screen.controller.balanceLabel
                        valueName: "remaining"
                        value: screen.controller.balanceText
                        bold: true
                        accent: screen.controller.givesChange
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 16
                        Rectangle {
                            objectName: "fullOrClear"
                            Layout.preferredWidth: 72
                            Layout.preferredHeight: 72
                            radius: 36
                            color: fullTap.pressed ? Qt.rgba(1, 1, 1, 0.32) : Qt.rgba(1, 1, 1, 0.18)
                            border.color: Theme.glassBorder
                            Text {
                                anchors.centerIn: parent
                                width: parent.width - 8
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                visible: screen.controller.showsFullAmount
                                //: Lao original; faithful translation. Fills in the whole total
                                text: qsTr("Pay in full")
                                color: "white"
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                            Icon {
                                anchors.centerIn: parent
                                visible: !screen.controller.showsFullAmount
                                name: "close"
                                size: 26
                            }
                            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; id: fullTap; onTapped: screen.controller.fullOrClear() }
                        }
                        Text {
                            objectName: "amount"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 64
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            text: screen.controller.amountText
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 48
                            font.bold: true
                            // A long amount shrinks to the card instead of running past it.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 20
                        }
                    }
                    Text {
                        objectName: "amountMessage"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: screen.controller.entryMessage
                        color: "#FFCDD2"
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 14
                    GlassKeypad {
                        objectName: "payKeypad"
                        Layout.alignment: Qt.AlignHCenter
                        onKeyPressed: (key) => screen.controller.press(key)
                    }
                    GradientButton {
                        objectName: "payOk"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.min(290, card.width - 40)
                        Layout.preferredHeight: 70
                        //: Lao original; faithful translation
                        text: qsTr("OK")
                        focusPolicy: Qt.NoFocus
                        enabled: !screen.controller.settling
                        onClicked: screen.controller.confirm()
                    }
                }
            }
        }
    }

    PayScreenSimbers {
        id: sheet
        controller: screen.controller
        onClosed: screen.forceActiveFocus()
    }

    // The settled bill: what was received and the change, until the cashier dismisses it.
    Popup {
        id: result
        objectName: "payResult"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 360, 420)
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }
        background: DialogSurface { radius: 24 }
        padding: 24
        onClosed: {
            screen.controller.dismissResult()
            screen.forceActiveFocus()
        }

        contentItem: ColumnLayout {
            spacing: 12
            // Enter or Escape dismisses the result, as the OK button does.
            focus: true
            Keys.onPressed: (event) => { event.accepted = screen.controller.keyPressed(event.key, event.text) }
            Icon { Layout.alignment: Qt.AlignHCenter; name: "success"; size: 40; color: "#A5D6A7" }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: screen.controller.resultTitle
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
            }
            AmountRow {
                label: screen.controller.resultPaidLabel
                valueName: "payResultPaid"
                value: screen.controller.resultPaidText
            }
            Text {
                objectName: "payResultLabel"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                text: screen.controller.resultBalanceLabel
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 18
            }
            Text {
                objectName: "payResultChange"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: result.availableWidth
                text: screen.controller.resultBalanceText + " ₭"
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 48
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
            }
            GradientButton {
                objectName: "payResultOk"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.preferredWidth: Math.min(240, result.availableWidth)
                Layout.preferredHeight: 60
                //: Lao original; faithful translation
                text: qsTr("OK")
                onClicked: result.close()
            }
        }
    }

    component AmountRow: RowLayout {
        property string label
        property string labelName
        property string value
        property string valueName
        property bool bold: false
        property bool accent: false
        Layout.fillWidth: true
        Text {
            objectName: parent.labelName
            Layout.fillWidth: true
            text: parent.label
            color: "white"
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: parent.bold
        }
        Text {
            objectName: parent.valueName
            text: parent.value
            color: parent.accent ? "#FFF59D" : "white"
            font.family: Theme.fontFamily
            font.pixelSize: parent.bold ? 22 : 18
            font.bold: parent.bold
        }
    }
}
