import QtQuick
import Rukvad

// A list of settings items (id, label, icon) as glass cards; a tap reports the item's id.
Column {
    id: list
    property var items: []
    property string itemPrefix: "settingItem"
    signal activated(int id)
    spacing: 12

    Repeater {
        model: list.items
        delegate: GlassTile {
            required property var modelData
            objectName: list.itemPrefix + modelData.id
            width: list.width
            height: 64
            title: modelData.label
            iconName: modelData.icon
            onTapped: list.activated(modelData.id)
        }
    }
}
