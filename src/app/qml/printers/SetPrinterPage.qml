import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The printer settings page (route "setprinter"): one card per printer; a tap edits it,
// swiping it to the left shows the red delete action, "+" adds a printer.
Page {
    id: screen
    objectName: "setPrinterPage"
    background: GlassBackground {}
    readonly property PrinterSettingsController controller: PrinterSettingsController { session: App.session }

    header: GlassAppBar {
        //: Lao original; faithful translation
        title: qsTr("Printer settings")
        onBack: screen.controller.back()
    }

    ListView {
        id: list
        objectName: "printerList"
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        clip: true
        model: screen.controller.printers
        delegate: SwipeDelegate {
            id: card
            required property var modelData
            required property int index
            objectName: "printerCard" + index
            width: list.width
            height: 76
            padding: 0
            background: Rectangle {
                radius: 16
                color: Qt.rgba(1, 1, 1, card.pressed ? 0.34 : 0.22)
                border.color: Qt.rgba(1, 1, 1, 0.35)
            }
            contentItem: RowLayout {
                spacing: 14
                Text { text: "🖨"; font.pixelSize: 28; color: "white"; Layout.leftMargin: 16 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text { text: card.modelData.name; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 18; font.bold: true; elide: Text.ElideRight; Layout.fillWidth: true }
                    Text { text: card.modelData.model; color: Qt.rgba(1, 1, 1, 0.7); font.family: Theme.fontFamily; font.pixelSize: 13 }
                }
                ColumnLayout {
                    Layout.rightMargin: 16
                    spacing: 2
                    //: The card's mark for a printer that prints receipts
                    Text { visible: card.modelData.receipt; text: qsTr("Receipt"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 14; Layout.alignment: Qt.AlignRight }
                    Text { visible: card.modelData.autoPrint; text: qsTr("Auto Print"); color: Qt.rgba(1, 1, 1, 0.8); font.family: Theme.fontFamily; font.pixelSize: 11; Layout.alignment: Qt.AlignRight }
                }
            }
            swipe.right: Rectangle {
                objectName: "printerDelete"
                width: 110
                height: card.height
                anchors.right: parent.right
                radius: 16
                color: "#D32F2F"
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Text { text: "🗑"; color: "white"; font.pixelSize: 18 }
                    //: Lao original; faithful translation
                    Text { text: qsTr("Delete"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 16; font.bold: true }
                }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: screen.controller.remove(card.index) }
            }
            // A full swipe deletes at once, without asking.
            swipe.onCompleted: screen.controller.remove(card.index)
            onClicked: screen.controller.openPrinter(card.index)
        }
    }

    Rectangle {
        objectName: "printerAdd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 60
        height: 60
        radius: 30
        color: addTap.pressed ? "#E8F5E9" : "white"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.15)
        Text { anchors.centerIn: parent; text: "+"; font.pixelSize: 30; color: Theme.seed }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; id: addTap; onTapped: screen.controller.addPrinter() }
    }
}
