import QtQuick
import QtQuick.Controls
import Rukvad

// The account screen's header: the cover picture with its camera and back buttons, and
// overlapping its lower edge a card with the avatar and the shop title.
Item {
    id: header
    property string cover
    property string avatar
    property string title
    signal avatarTapped()
    signal coverTapped()
    signal back()

    implicitHeight: 220 + 60

    SafeNetworkImage {
        objectName: "storeCover"
        width: parent.width
        height: 220
        url: header.cover
    }
    GlassIconButton {
        objectName: "storeBack"
        x: 12
        y: 12
        iconName: "back"
        onClicked: header.back()
    }
    GlassIconButton {
        objectName: "storeCoverCamera"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        iconName: "📷"
        onClicked: header.coverTapped()
    }
    GlassCard {
        x: 16
        y: 220 - 40
        width: parent.width - 32
        height: 96
        Item {
            id: avatarBox
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 78
            height: 78
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "white"
            }
            SafeNetworkImage {
                objectName: "storeAvatar"
                x: 3
                y: 3
                width: 72
                height: 72
                cornerRadius: 36
                url: header.avatar
            }
            GlassIconButton {
                objectName: "storeAvatarCamera"
                width: 28
                height: 28
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                iconName: "📷"
                onClicked: header.avatarTapped()
            }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: header.avatarTapped() }
        }
        Text {
            objectName: "storeTitle"
            anchors.left: avatarBox.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: header.title
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.bold: true
        }
    }
}
