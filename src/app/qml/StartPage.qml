import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The first screen until the sign-in screen takes its place.
Page {
    id: page
    objectName: "startPage"
    readonly property bool large: Math.min(width, height) >= 600

    background: GlassBackground {}

    GlowCircle { x: -80; y: -60; diameter: 240; color: Qt.rgba(1, 1, 1, 0.25) }
    GlowCircle { x: page.width - 140; y: page.height - 160; diameter: 220; color: Qt.rgba(0.7, 1, 0.4, 0.3) }

    LanguageMenu {
        objectName: "languageMenu"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 45
        code: App.locale
        large: page.large
        onSelected: (code) => App.changeLanguage(code)
    }

    GlassCard {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        height: column.implicitHeight + 64

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 32
            spacing: 14

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 88; height: 88; radius: 24
                color: "white"
                Text { anchors.centerIn: parent; text: "₭"; color: Theme.seed; font.pixelSize: 50; font.bold: true }
            }
            GradientText {
                Layout.alignment: Qt.AlignHCenter
                text: App.title
                pixelSize: page.large ? 44 : 36
            }
            Label {
                objectName: "welcomeText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Point of sale for restaurants and shops")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: page.large ? 22 : 18
                font.weight: Theme.titleMediumWeight
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Sign-in opens here soon.")
                color: Theme.secondaryOnGlass
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
            DottedLine { Layout.fillWidth: true; color: Qt.rgba(1, 1, 1, 0.5) }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Version %1").arg(App.version)
                color: Theme.secondaryOnGlass
                font.family: Theme.fontFamily
            }
        }
    }
}
