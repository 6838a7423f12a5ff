import QtQuick
import QtQuick.Controls
import Rukvad

// The products page's header: the search field and the category chips.
Column {
    id: bar
    required property ProductScreenController controller
    spacing: 8

    SearchField {
        objectName: "productSearch"
        width: parent.width
        //: Thai, Lao and English original
        hint: qsTr("Search product name/code...")
        onChanged: (text) => bar.controller.search(text)
        onSubmitted: (text) => bar.controller.search(text)
    }
    ListView {
        objectName: "productChips"
        width: parent.width
        height: 40
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: bar.controller.chips
        header: Item {
            width: 52
            height: 40
            Chip {
                objectName: "productChipAll"
                label: "▦"
                selected: bar.controller.selectedChip === -1
                onTapped: bar.controller.selectChip(-1)
            }
        }
        delegate: Chip {
            required property var modelData
            required property int index
            label: modelData.name
            selected: bar.controller.selectedChip === index
            onTapped: bar.controller.selectChip(index)
        }
    }

    component Chip: Rectangle {
        id: chip
        property string label
        property bool selected
        signal tapped()
        height: 36
        width: Math.max(44, chipText.implicitWidth + 28)
        radius: 18
        color: chip.selected ? "white" : Qt.rgba(1, 1, 1, 0.18)
        Text {
            id: chipText
            anchors.centerIn: parent
            text: chip.label
            color: chip.selected ? "#2E7D32" : "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: chip.tapped() }
    }
}
