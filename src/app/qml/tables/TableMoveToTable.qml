import QtQuick
import QtQuick.Controls
import Rukvad

// The target picker for a move: every table (the source and seated ones too); a tap picks.
Popup {
    id: sheet
    objectName: "tableMoveSheet"
    required property TablesController controller
    property string sourceId

    function openFor(id) {
        sourceId = id
        open()
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.7 : 600
    x: 0
    y: parent ? parent.height - height : 0
    modal: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        color: Theme.dialogSurface
        radius: 24
        border.color: Theme.dialogBorder
    }

    Item {
        id: header
        width: parent.width
        height: 40
        Text {
            anchors.verticalCenter: parent.verticalCenter
            //: Lao original; faithful translation. %1: the table's id
            text: qsTr("Manage table %1").arg(sheet.sourceId)
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
        }
        GlassIconButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconName: "close"
            onClicked: {
                sheet.controller.closeCue()
                sheet.close()
            }
        }
    }
    GridView {
        id: grid
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        cellWidth: Math.floor(width / 4)
        cellHeight: Math.floor(cellWidth * 1.5)
        clip: true
        model: sheet.controller.tables
        delegate: TableCard {
            required property var modelData
            table: modelData
            objectName: "moveTarget_" + modelData.id
            width: grid.cellWidth - 8
            height: grid.cellHeight - 8
            onTapped: sheet.controller.moveTo(sheet.sourceId, modelData.id)
        }
    }
}
