import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The exchange-rates page of the main screen: each currency with its sell rate, a switch
// that puts it on receipts, and its edit dialog.
Item {
    id: page
    objectName: "exchangeRateScreen"
    readonly property ExchangeRateController controller: ExchangeRateController { session: App.session }

    function closeEdit() { editDialog.close() }
    function openEdit(index) {
        const rate = controller.rates[index]
        editDialog.index = index
        editDialog.code = rate.code
        editDialog.buy = Math.round(rate.buy)
        sellField.text = String(Math.round(rate.sell))
        editDialog.open()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#1B5E20" }
            GradientStop { position: 1; color: "#0D3B12" }
        }
    }

    Row {
        id: chips
        x: 76
        y: 14
        spacing: 8
        Rectangle {
            height: 34; radius: 17; width: updated.implicitWidth + 24; color: Qt.rgba(1, 1, 1, 0.18)
            //: English original; faithful translation. %1: day and time
            Text { id: updated; anchors.centerIn: parent; text: "🕒 " + qsTr("Updated: %1").arg(page.controller.updatedText); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 13 }
        }
        Rectangle {
            height: 34; radius: 17; width: base.implicitWidth + 24; color: Qt.rgba(1, 1, 1, 0.18)
            //: English original; faithful translation
            Text { id: base; anchors.centerIn: parent; text: qsTr("Base: LAK"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 13 }
        }
    }

    ListView {
        id: list
        objectName: "rateList"
        anchors.top: chips.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        // Clear of the main screen's menu button.
        anchors.topMargin: 60
        spacing: 10
        clip: true
        model: page.controller.rates
        delegate: GlassCard {
            id: card
            required property var modelData
            required property int index
            width: list.width
            height: 120
            RowLayout {
                anchors.fill: parent
                anchors.margins: 14
                spacing: 14
                Rectangle {
                    width: 56; height: 56; radius: 28; color: Qt.rgba(1, 1, 1, 0.22)
                    Text { anchors.centerIn: parent; text: card.modelData.code; color: "white"; font.family: Theme.fontFamily; font.bold: true }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        spacing: 8
                        Text { text: card.modelData.name; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 16; font.bold: true }
                        Rectangle {
                            objectName: "rateStatus"
                            height: 22; radius: 11; width: status.implicitWidth + 16
                            color: card.modelData.active ? "#23C36B" : "#FF4D4D"
                            //: English original; faithful translation
                            Text { id: status; anchors.centerIn: parent; text: card.modelData.active ? qsTr("Active") : qsTr("Off"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 12 }
                        }
                    }
                    //: English original; faithful translation
                    Text { text: qsTr("Sell %1").arg(card.modelData.sellText); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 20; font.bold: true }
                }
                ColumnLayout {
                    spacing: 4
                    Row {
                        spacing: 6
                        Switch {
                            objectName: "rateSwitch"
                            checked: card.modelData.active
                            onToggled: page.controller.setActive(card.index, checked)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            //: English original; faithful translation
                            text: qsTr("Enable currency")
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                    }
                    GlassButton {
                        objectName: "rateEdit"
                        //: English original; faithful translation
                        text: qsTr("Edit rate")
                        onClicked: page.openEdit(card.index)
                    }
                }
            }
        }
    }

    Popup {
        id: editDialog
        objectName: "editRateDialog"
        property int index: -1
        property string code
        property real buy
        property bool saved: false
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 40 : 360, 420)
        modal: true
        padding: 18
        background: Rectangle { radius: 22; color: Theme.dialogSurface; border.color: Theme.dialogBorder }
        onOpened: saved = false
        onClosed: {
            if (!saved)
                page.controller.editClosed()
        }
        ColumnLayout {
            width: parent.width
            spacing: 12
            RowLayout {
                Layout.fillWidth: true
                //: English original; faithful translation
                Text { Layout.fillWidth: true; text: qsTr("Edit %1").arg(editDialog.code); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 18; font.bold: true }
                GlassIconButton { iconName: "close"; onClicked: editDialog.close() }
            }
            AppTextField {
                id: sellField
                objectName: "sellRateField"
                Layout.fillWidth: true
                //: English original; faithful translation
                label: qsTr("Sell rate")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                //: English original; faithful translation
                GlassButton { text: qsTr("Cancel"); onClicked: editDialog.close() }
                GlassButton {
                    objectName: "sellRateSave"
                    //: English original; faithful translation
                    text: qsTr("Save")
                    onClicked: {
                        editDialog.saved = true
                        page.controller.applyEdit(editDialog.index, String(editDialog.buy), sellField.text)
                        editDialog.close()
                    }
                }
            }
        }
    }
}
