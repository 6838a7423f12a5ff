import QtQuick
import Rukvad

// A top bar on glass: optional back button, a title, room for actions at the end.
GlassBar {
    id: bar
    property string title
    property bool showBack: true
    default property alias actions: actionRow.data
    signal back()

    implicitHeight: 60

    GlassIconButton {
        id: backButton
        objectName: "appBarBack"
        visible: bar.showBack
        iconName: "back"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        onClicked: bar.back()
    }
    Text {
        anchors.left: bar.showBack ? backButton.right : parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.weight: Theme.titleLargeWeight
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
