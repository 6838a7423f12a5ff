import QtQuick
import QtQuick.Controls
import Rukvad

// The table's menu: open its order, its QR page, move it, ask for the bill, take its payment,
// cancel it. An entry whose screen is still to come is shown dimmed and does nothing.
Popup {
    id: sheet
    objectName: "tableMenuSheet"
    required property TablesController controller
    property string tableId

    function openFor(id) {
        tableId = id
        open()
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: Math.min(column.implicitHeight + 32, parent ? parent.height * 0.9 : 600)
    x: 0
    y: parent ? parent.height - height : 0
    modal: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 200; easing.type: Easing.OutCubic } }

    background: Rectangle {
        color: Theme.dialogSurface
        radius: 24
        border.color: Theme.dialogBorder
    }

    Column {
        id: column
        width: parent.width
        spacing: 6

        Item {
            width: parent.width
            height: 40
            Text {
                anchors.verticalCenter: parent.verticalCenter
                //: Lao original; faithful translation. %1: the table's id
                text: qsTr("Manage table %1").arg(sheet.tableId)
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
            }
            GlassIconButton {
                objectName: "tableMenuClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                onClicked: {
                    sheet.controller.closeCue()
                    sheet.close()
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.dialogBorder }

        Repeater {
            model: sheet.controller.menuEntries
            delegate: Rectangle {
                required property var modelData
                objectName: "tableMenu_" + modelData.id
                width: column.width
                height: 56
                radius: 12
                color: tap.pressed && modelData.ready ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
                opacity: modelData.ready ? 1 : 0.4
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: modelData.title
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                    }
                    Text {
                        text: modelData.description
                        color: Theme.secondaryOnGlass
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    id: tap
                    onTapped: sheet.controller.runEntry(modelData.id, sheet.tableId)
                }
            }
        }
    }
}
