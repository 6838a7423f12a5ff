import QtQuick
import QtQuick.Controls
import Rukvad

// One drawer entry: bold on a light background when selected; a group shows its arrow.
Rectangle {
    id: tile
    property string entryKey
    property string label
    property string iconName
    property bool selected: false
    property bool group: false
    property bool expanded: false
    property int indent: 0
    signal activated()

    objectName: "drawerTile-" + entryKey
    implicitHeight: 46
    color: selected ? Qt.rgba(1, 1, 1, 0.22) : (tap.pressed ? Qt.rgba(1, 1, 1, 0.12) : "transparent")
    radius: 10

    readonly property var glyphs: ({
        "home": "⌂", "folder": "▤", "inventory": "▦", "people": "☺", "exchange": "⇄",
        "chart": "▥", "list": "☰", "receipt": "✉", "cart": "⊞", "money": "₭",
        "settings": "⚙", "help": "?"
    })

    Text {
        id: glyph
        x: 16 + tile.indent
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        horizontalAlignment: Text.AlignHCenter
        text: tile.glyphs[tile.iconName] !== undefined ? tile.glyphs[tile.iconName] : "•"
        color: "white"
        font.family: "DejaVu Sans"
        font.pixelSize: 18
    }
    Label {
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        text: tile.label
        elide: Text.ElideRight
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.bold: tile.selected
    }
    Text {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: tile.group
        text: tile.expanded ? "▾" : "▸"
        color: "white"
        font.pixelSize: 16
    }
    // The press is this item's alone (an exclusive grab): a tap never also reaches what
    // lies beneath it, and a button inside it takes its own presses first.
    TapHandler {
        id: tap
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: tile.activated()
    }
}
