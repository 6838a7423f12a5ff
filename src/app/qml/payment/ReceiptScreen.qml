import QtQuick
import QtQuick.Controls
import Rukvad

// The payment screen (route "cashpayer"): the method, what was sold and what is still owed,
// the amount keypad and "ຕົກລົງ".
Page {
    id: screen
    objectName: "receiptScreen"
    background: GlassBackground {}

    readonly property ReceiptScreenController controller: ReceiptScreenController {
        session: App.session
        onMethodSheetRequested: sheet.open()
        onMethodSheetCloseRequested: sheet.close()
    }

    Component.onCompleted: controller.start()

    GlassIconButton {
        objectName: "payBack"
        x: 12
        y: 8
        z: 2
        iconName: "back"
        onClicked: screen.controller.back()
    }

    Text {
        anchors.centerIn: parent
        visible: !screen.controller.hasOrder
        text: ""
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 56
        contentHeight: card.height + 40
        clip: true
        visible: screen.controller.hasOrder

        GlassCard {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(screen.width - 32, 420)
            height: column.implicitHeight + 40

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: 20
                spacing: 14

                GlassButton {
                    objectName: "payType"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.controller.methodName + "  ▾"
                    onClicked: screen.controller.openMethodSheet()
                }

                Row {
                    width: parent.width
                    Text {
                        width: parent.width / 2
                        //: Lao original; faithful translation. The order's total
                        text: qsTr("Sale total")
                        color: Theme.secondaryOnGlass
                        font.family: Theme.fontFamily
                        font.pixelSize: 18
                    }
                    Text {
                        objectName: "saleTotal"
                        width: parent.width / 2
                        horizontalAlignment: Text.AlignRight
                        text: screen.controller.saleTotalText
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 18
                    }
                }
                Row {
                    width: parent.width
                    Text {
                        width: parent.width / 2
                        //: Lao original; faithful translation. The total minus the amount typed
                        text: qsTr("Outstanding")
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 18
                        font.bold: true
                    }
                    Text {
                        objectName: "remaining"
                        width: parent.width / 2
                        horizontalAlignment: Text.AlignRight
                        text: screen.controller.remainingText
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 18
                        font.bold: true
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    Rectangle {
                        objectName: "fullOrClear"
                        width: 72
                        height: 72
                        radius: 36
                        anchors.verticalCenter: parent.verticalCenter
                        color: fullTap.pressed ? Qt.rgba(1, 1, 1, 0.32) : Qt.rgba(1, 1, 1, 0.18)
                        border.color: Theme.glassBorder
                        Text {
                            anchors.centerIn: parent
                            visible: screen.controller.showsFullAmount
                            //: Lao original; faithful translation. Fills in the whole total
                            text: qsTr("Pay in full")
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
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
                        anchors.verticalCenter: parent.verticalCenter
                        text: screen.controller.amountText
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 48
                        font.bold: true
                    }
                }

                GlassKeypad {
                    objectName: "payKeypad"
                    anchors.horizontalCenter: parent.horizontalCenter
                    onKeyPressed: (key) => screen.controller.press(key)
                }

                GradientButton {
                    objectName: "payOk"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 290
                    height: 70
                    //: Lao original; faithful translation
                    text: qsTr("OK")
                    enabled: !screen.controller.settling
                    onClicked: screen.controller.confirm()
                }
            }
        }
    }

    PayScreenSimbers {
        id: sheet
        controller: screen.controller
        onClosed: screen.forceActiveFocus()
    }
}
