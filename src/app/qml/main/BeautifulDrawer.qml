import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The navigation drawer: profile, search, the page entries (groups open and close) and the
// footer with the version and logout.
Drawer {
    id: drawer
    objectName: "beautifulDrawer"
    required property var controller
    signal settingsRequested()

    width: Math.max(280, Math.min(360, parent ? parent.width : 360))
    height: parent ? parent.height : 0
    edge: Qt.LeftEdge

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#2E7D32" }
            GradientStop { position: 0.55; color: "#43A047" }
            GradientStop { position: 1; color: "#66BB6A" }
        }
    }

    readonly property var entries: controller.drawerEntries
    readonly property var footerEntries: controller.drawerFooterEntries

    function hasSelectedChild(entry) {
        for (let i = 0; i < entry.children.length; ++i) {
            if (entry.children[i].key === controller.selectedKey)
                return true
        }
        return false
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: !drawer.controller.hasUser
        running: visible
    }

    ColumnLayout {
        anchors.fill: parent
        visible: drawer.controller.hasUser
        spacing: 0

        // Profile header.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.topMargin: 24
            spacing: 12
            SafeNetworkImage {
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                url: drawer.controller.userImage
                cornerRadius: 25
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "drawerShopName"
                    Layout.fillWidth: true
                    text: drawer.controller.shopName
                    elide: Text.ElideRight
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                    font.bold: true
                }
                Label {
                    Layout.fillWidth: true
                    //: English original; faithful translation. %1: the shop's id
                text: qsTr("ID: %1").arg(drawer.controller.findId)
                    elide: Text.ElideRight
                    color: Theme.secondaryOnGlass
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
            GlassIconButton {
                objectName: "drawerSettingsButton"
                iconName: "⚙"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Settings")
                property bool hovered: false
                HoverHandler { onHoveredChanged: parent.hovered = hovered }
                onClicked: drawer.settingsRequested()
            }
        }

        // Search.
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            implicitHeight: 42
            radius: 21
            color: Qt.rgba(1, 1, 1, 0.18)
            border.width: search.activeFocus ? 1 : 0
            border.color: Qt.rgba(1, 1, 1, 0.5)
            Icon { id: searchIcon; name: "search"; size: 18; x: 12; anchors.verticalCenter: parent.verticalCenter }
            TextField {
                id: search
                objectName: "drawerSearch"
                anchors.left: searchIcon.right
                anchors.right: parent.right
                anchors.leftMargin: 6
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                background: null
                color: "white"
                placeholderText: qsTr("Search") + "…"
                placeholderTextColor: Qt.rgba(1, 1, 1, 0.65)
                font.family: Theme.fontFamily
                EnterKey.type: Qt.EnterKeySearch
                onAccepted: drawer.controller._onDrawerSelect("search:" + text)
            }
        }

        // Entries.
        Flickable {
            objectName: "drawerEntries"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: entryColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: entryColumn
                width: parent.width

                Repeater {
                    model: drawer.entries
                    delegate: Column {
                        id: entryItem
                        required property var modelData
                        readonly property bool isGroup: modelData.children.length > 0
                        property bool expanded: drawer.hasSelectedChild(modelData)
                        width: entryColumn.width

                        DrawerTile {
                            width: parent.width
                            entryKey: entryItem.modelData.key
                            label: entryItem.modelData.label
                            iconName: entryItem.modelData.icon
                            selected: !entryItem.isGroup && drawer.controller.selectedKey === entryItem.modelData.key
                            group: entryItem.isGroup
                            expanded: entryItem.expanded
                            onActivated: {
                                if (entryItem.isGroup)
                                    entryItem.expanded = !entryItem.expanded
                                else
                                    drawer.controller._onDrawerSelect(entryItem.modelData.key)
                            }
                        }
                        Repeater {
                            model: entryItem.expanded ? entryItem.modelData.children : []
                            delegate: DrawerTile {
                                required property var modelData
                                width: entryItem.width
                                indent: 28
                                entryKey: modelData.key
                                label: modelData.label
                                iconName: modelData.icon
                                selected: drawer.controller.selectedKey === modelData.key
                                onActivated: drawer.controller._onDrawerSelect(modelData.key)
                            }
                        }
                    }
                }

                Rectangle { width: parent.width - 32; x: 16; height: 1; color: Qt.rgba(1, 1, 1, 0.3) }

                Repeater {
                    model: drawer.footerEntries
                    delegate: DrawerTile {
                        required property var modelData
                        width: entryColumn.width
                        entryKey: modelData.key
                        label: modelData.label
                        iconName: modelData.icon
                        selected: drawer.controller.selectedKey === modelData.key
                        onActivated: drawer.controller._onDrawerSelect(modelData.key)
                    }
                }
            }
        }

        // Footer.
        Rectangle { Layout.fillWidth: true; height: 1; color: Qt.rgba(1, 1, 1, 0.3) }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            Label {
                objectName: "drawerVersion"
                Layout.fillWidth: true
                text: qsTr("Version") + " " + drawer.controller.versionText
                color: Theme.secondaryOnGlass
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            Button {
                objectName: "drawerLogout"
                flat: true
                text: "⎋  " + qsTr("Logout")
                font.family: Theme.fontFamily
                contentItem: Label {
                    text: parent.text
                    font: parent.font
                    color: "white"
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: drawer.controller.requestLogout()
            }
        }
    }
}
