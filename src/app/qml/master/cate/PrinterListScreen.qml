import QtQuick
import QtQuick.Controls
import Rukvad

// The kitchen-printer chooser, a sheet over the editor: "no printer" and the till's printers.
// Choosing one closes the sheet with its name.
Popup {
    id: sheet
    objectName: "printerListSheet"
    signal chosen(string name)
    readonly property PrinterListController controller: PrinterListController {
        session: App.session
        onChosen: (name) => {
            sheet.chosen(name)
            sheet.close()
        }
    }
    function openWith(current) {
        controller.open(current)
        open()
    }

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.9 : 600
    y: parent ? parent.height - height : 0
    padding: 16
    background: Rectangle {
        radius: 24
        color: "#2E7D32"
        Rectangle { width: 48; height: 5; radius: 3; color: Qt.rgba(1, 1, 1, 0.5); anchors.horizontalCenter: parent.horizontalCenter; y: 8 }
    }

    Text {
        anchors.centerIn: parent
        visible: !sheet.controller.hasPrinters
        //: Lao original; faithful translation
        text: qsTr("No category data")
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }
    ListView {
        objectName: "printerList"
        anchors.fill: parent
        anchors.topMargin: 16
        visible: sheet.controller.hasPrinters
        spacing: 8
        clip: true
        model: sheet.controller.printers
        delegate: GlassCard {
            required property var modelData
            required property int index
            width: ListView.view.width
            height: 64
            Row {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 12
                Rectangle {
                    width: 44; height: 44; radius: 10; color: "white"
                    Icon { anchors.centerIn: parent; name: "🖶"; color: "#2E7D32"; size: 24 }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 120
                    Text { text: modelData.name; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15; font.bold: true; elide: Text.ElideRight; width: parent.width }
                    Text { text: modelData.detail; color: Theme.secondaryOnGlass; font.family: Theme.fontFamily; font.pixelSize: 12 }
                }
                Icon { visible: modelData.highlighted; name: "check"; anchors.verticalCenter: parent.verticalCenter }
            }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: sheet.controller.pick(index) }
        }
    }
}
