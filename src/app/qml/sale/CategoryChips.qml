import QtQuick
import QtQuick.Controls
import Rukvad

// The category chips of the first group. The phone bar starts with an icon-only chip for all
// categories and highlights in white; the large-screen row starts with "ທັງໝົດ" and
// highlights in green.
ListView {
    id: chips
    property bool large: false
    required property CatalogueController catalogue
    orientation: ListView.Horizontal
    spacing: 8
    clip: true
    implicitHeight: 44
    model: chips.catalogue.categories
    header: Item {
        width: allChip.width + chips.spacing
        height: chips.height
        Chip {
            id: allChip
            objectName: "chipAll"
            //: Lao original; faithful translation. The chip of every category
            label: chips.large ? qsTr("All") : "▦"
            selected: chips.catalogue.selectedCategory === -1
            onTapped: chips.catalogue.selectCategory(-1)
        }
    }
    delegate: Chip {
        required property var modelData
        required property int index
        label: modelData.name
        selected: chips.catalogue.selectedCategory === index
        onTapped: chips.catalogue.selectCategory(index)
    }

    component Chip: Rectangle {
        id: chip
        property string label
        property bool selected
        signal tapped()
        height: 40
        width: text.implicitWidth + 32
        radius: 20
        color: selected ? (chips.large ? Theme.seed : "white") : Qt.rgba(1, 1, 1, 0.18)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.35)
        Text {
            id: text
            anchors.centerIn: parent
            text: chip.label
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: chip.selected && !chips.large ? Theme.seed : "white"
        }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: chip.tapped() }
    }
}
