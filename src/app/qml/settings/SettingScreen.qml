import QtQuick
import QtQuick.Controls
import Rukvad

// "ຕັ້ງຄ່າ": printer setup, the general (system) settings and the removal of the account.
// Shown as a page of the main screen and as the route "setting" (with a back button).
Page {
    id: screen
    objectName: "settingScreen"
    // On the main screen the drawer's menu button takes the place of the back button.
    property bool asPage: false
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
        anchors.leftMargin: screen.asPage ? 70 : 0
        showBack: !screen.asPage
        //: Lao original; faithful translation
        title: qsTr("Settings")
        onBack: App.navigator.pop()
        // The language of every screen, changed here as on the sign-in screen: the till stays
        // on this page with its open order as it was.
        LanguageMenu {
            objectName: "settingsLanguageMenu"
            code: App.locale
            onSelected: (code) => App.changeLanguage(code)
        }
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
            items: settings.settingItems
            onActivated: (id) => settings.activateSetting(id)
        }
    }
}
