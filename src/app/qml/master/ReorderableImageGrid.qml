import QtQuick
import QtQuick.Controls
import Rukvad

// The editor's pictures: one tile per picture in order and a last "add" tile. A tile is
// dragged onto another place to reorder; its star makes it the cover, its cross removes it.
GridView {
    id: grid
    required property ProductEditController controller
    signal addRequested()

    readonly property int columns: width >= 1200 ? 6 : width >= 1000 ? 5 : width >= 800 ? 4
                                   : width >= 600 ? 3 : 2
    readonly property int spacing: 12
    cellWidth: Math.floor(width / columns)
    cellHeight: cellWidth
    interactive: false
    height: Math.ceil((count) / columns) * cellHeight
    model: grid.controller.pictures.length + 1

    delegate: Item {
        id: cell
        required property int index
        readonly property bool addTile: index === grid.controller.pictures.length
        readonly property var picture: addTile ? null : grid.controller.pictures[index]
        width: grid.cellWidth
        height: grid.cellHeight

        Rectangle {
            id: tile
            objectName: cell.addTile ? "pictureAddTile" : "pictureTile"
            width: cell.width - grid.spacing
            height: cell.height - grid.spacing
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.15)
            border.width: cell.picture && cell.picture.cover ? 3 : 1
            border.color: cell.picture && cell.picture.cover ? "#FFD54F" : Qt.rgba(1, 1, 1, 0.3)
            Drag.active: drag.active
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2

            Icon {
                visible: cell.addTile
                anchors.centerIn: parent
                name: "＋"
                size: 36
            }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                enabled: cell.addTile
                onTapped: grid.addRequested()
            }
            SafeNetworkImage {
                anchors.fill: parent
                anchors.margins: 3
                cornerRadius: 12
                visible: cell.picture !== null && cell.picture.server
                url: cell.picture && cell.picture.server ? cell.picture.source : ""
            }
            Image {
                anchors.fill: parent
                anchors.margins: 3
                visible: cell.picture !== null && !cell.picture.server
                source: cell.picture && !cell.picture.server ? cell.picture.source : ""
                sourceSize.width: 300
                sourceSize.height: 300
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            Rectangle {
                visible: cell.picture !== null
                x: 6
                y: 6
                radius: 8
                color: Qt.rgba(0, 0, 0, 0.5)
                width: label.implicitWidth + 12
                height: label.implicitHeight + 6
                Text {
                    id: label
                    anchors.centerIn: parent
                    //: Lao original; faithful translation. %1: the picture's place, from 1
                    text: cell.picture ? (cell.picture.cover ? qsTr("Cover") : qsTr("Picture %1").arg(cell.picture.position)) : ""
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
            Row {
                visible: cell.picture !== null
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 4
                spacing: 4
                GlassIconButton {
                    objectName: "pictureCover"
                    width: 30; height: 30
                    iconName: "★"
                    onClicked: grid.controller.makeCover(cell.index)
                }
                GlassIconButton {
                    objectName: "pictureRemove"
                    width: 30; height: 30
                    iconName: "close"
                    onClicked: grid.controller.removePicture(cell.index)
                }
            }
            DragHandler {
                id: drag
                enabled: !cell.addTile
                onActiveChanged: {
                    if (active)
                        return
                    const p = tile.mapToItem(grid, tile.width / 2, tile.height / 2)
                    const target = grid.indexAt(p.x, p.y)
                    tile.x = 0
                    tile.y = 0
                    if (target >= 0 && target < grid.controller.pictures.length)
                        grid.controller.movePicture(cell.index, target)
                }
            }
        }
    }
}
