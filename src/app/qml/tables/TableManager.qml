import QtQuick
import QtQuick.Controls
import Rukvad

// Adds and removes tables: every table in a grid (a tap opens its menu), and a bar with
// "ກັບຄືນ", "−", the table id field and "+".
Popup {
    id: sheet
    objectName: "tableManager"
    required property TablesController controller

    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.9 : 600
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

    Connections {
        target: sheet.controller
        function onFieldClearRequested() { field.text = "" }
    }

    TapHandler { onTapped: field.focus = false }

    GridView {
        id: grid
        anchors.top: parent.top
        anchors.bottom: bar.top
        anchors.bottomMargin: 12
        width: parent.width
        cellWidth: Math.floor(width / 4)
        cellHeight: Math.floor(cellWidth * 1.5)
        clip: true
        model: sheet.controller.tables
        delegate: TableCard {
            required property var modelData
            table: modelData
            width: grid.cellWidth - 8
            height: grid.cellHeight - 8
            onTapped: sheet.controller.openMenu(modelData.id)
        }
    }

    Row {
        id: bar
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        GlassButton {
            objectName: "tableManagerBack"
            //: Lao original; faithful translation
            text: qsTr("Back")
            onClicked: sheet.close()
        }
        GlassButton {
            objectName: "tableRemove"
            text: "−"
            onClicked: sheet.controller.removeTableFromField(field.text)
        }
        AppTextField {
            id: field
            objectName: "tableIdField"
            width: 120
            placeholderText: sheet.controller.highestTableId
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        }
        GlassButton {
            objectName: "tableAdd"
            text: "+"
            onClicked: sheet.controller.addTableFromField(field.text)
        }
    }
}
