import QtQuick
import QtQuick.Controls
import Rukvad

// "ຊ່ວຍເຫຼືອ (Help)": the help items; the video tutorials lead to the system settings, the
// others open the help page in the browser.
Page {
    id: screen
    objectName: "helpSupportPage"
    readonly property alias controller: settings
    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#43A047" }
            GradientStop { position: 1; color: "#1B5E20" }
        }
    }

    SettingsController { id: settings; session: App.session }

    GlassAppBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        //: Lao original; faithful translation
        title: qsTr("Help")
        onBack: App.navigator.pop()
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        contentHeight: items.implicitHeight
        clip: true
        SettingsList {
            id: items
            width: Math.min(parent.width, 720)
            anchors.horizontalCenter: parent.horizontalCenter
            itemPrefix: "helpItem"
            items: settings.helpItems
            onActivated: (id) => settings.activateHelp(id)
        }
    }
}
