import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The device search of the printer editor as a full-height sheet: searches when it opens,
// again on refresh; a picked device is handed back through chosen(), close hands back nothing.
Popup {
    id: sheet
    objectName: "printerDeviceSheet"
    property alias model: search.model
    signal chosen(var device)
    readonly property PrinterDeviceSheetController controller: PrinterDeviceSheetController {
        id: search
        session: App.session
        onChosen: (device) => {
            sheet.chosen(device)
            sheet.close()
        }
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onOpened: search.refresh()
    background: Rectangle { color: Theme.seed }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                //: The device sheet's title
                text: search.model === "Bluetooth" ? qsTr("Bluetooth printers") : qsTr("USB printers")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
            }
            GlassIconButton { objectName: "deviceRefresh"; iconName: "⟳"; onClicked: search.refresh() }
            GlassIconButton { objectName: "deviceClose"; iconName: "✕"; onClicked: sheet.close() }
        }
        Text {
            objectName: "deviceNotice"
            Layout.fillWidth: true
            visible: search.notice.length > 0
            text: search.notice
            color: "white"
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }
        ListView {
            id: devices
            objectName: "deviceList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: search.devices
            delegate: ItemDelegate {
                id: entry
                required property var modelData
                required property int index
                width: devices.width
                background: Rectangle { radius: 12; color: Qt.rgba(1, 1, 1, entry.pressed ? 0.3 : 0.18) }
                contentItem: RowLayout {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text { text: entry.modelData.name; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 16 }
                        Text { text: entry.modelData.address; color: Qt.rgba(1, 1, 1, 0.7); font.family: Theme.fontFamily; font.pixelSize: 12; elide: Text.ElideMiddle; Layout.fillWidth: true }
                    }
                    Text { visible: entry.modelData.remembered; text: "✓"; color: "white"; font.pixelSize: 20 }
                }
                onClicked: search.pick(entry.index)
            }
            BusyIndicator {
                anchors.centerIn: parent
                running: search.searching || search.connecting
                visible: running
            }
        }
    }
}
