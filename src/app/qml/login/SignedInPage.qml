import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// Stands in for the main screen until it is built: the sign-in screen gives way to this.
Page {
    id: page
    objectName: "signedInPage"
    background: GlassBackground {}

    GlassCard {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        height: column.implicitHeight + 48
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 24
            spacing: 12
            Text { Layout.alignment: Qt.AlignHCenter; text: "✔"; color: "white"; font.pixelSize: 48 }
            Label {
                objectName: "signedInText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Signed in")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 24
                font.bold: true
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Version %1").arg(App.version)
                color: Theme.secondaryOnGlass
                font.family: Theme.fontFamily
            }
        }
    }
}
