import QtQuick
import QtQuick.Controls
import Rukvad

// The table chooser (route "table"): the tables with their state; a tap opens the table's
// menu.
Page {
    id: screen
    objectName: "tableScreen"
    background: GlassBackground {}

    readonly property TablesController controller: TablesController {
        session: App.session
        onMenuRequested: (tableId) => menu.openFor(tableId)
        onMenuCloseRequested: menu.close()
        onMovePickerRequested: (tableId) => mover.openFor(tableId)
        onMovePickerCloseRequested: {
            mover.close()
            menu.close()
        }
        onCloseRequested: {
            menu.close()
            manager.close()
        }
    }

    readonly property int columns: controller.gridColumns(width, height)
    readonly property real aspect: controller.gridAspect(width, height)
    readonly property int gap: Breakpoints.isLargeScreen(width, height) ? 12 : 8

    GlassIconButton {
        objectName: "tableBack"
        x: 12
        y: 8
        z: 2
        iconName: "back"
        onClicked: screen.controller.back()
    }

    GlassIconButton {
        objectName: "tableMore"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 8
        z: 2
        iconName: "⋯"
        onClicked: {
            screen.controller.clickCue()
            manager.open()
        }
    }

    GridView {
        id: grid
        objectName: "tableGrid"
        anchors.fill: parent
        anchors.topMargin: 60
        anchors.leftMargin: screen.gap
        cellWidth: Math.floor((width - screen.gap) / screen.columns)
        cellHeight: Math.floor((cellWidth - screen.gap) / screen.aspect) + screen.gap
        clip: true
        model: screen.controller.tables
        delegate: TableCard {
            required property var modelData
            table: modelData
            width: grid.cellWidth - screen.gap
            height: grid.cellHeight - screen.gap
            onTapped: screen.controller.openMenu(modelData.id)
        }
    }

    TableManager {
        id: manager
        controller: screen.controller
    }

    TableMenuSheet {
        id: menu
        controller: screen.controller
        onClosed: screen.forceActiveFocus()
    }

    TableMoveToTable {
        id: mover
        controller: screen.controller
    }
}
