import QtQuick
import Rukvad

// One product of the grid: picture, name on one line, price, and the order badge.
Item {
    id: card
    property string name
    property string priceText
    property string imageUrl
    property string badgeText
    property bool glassPanel: false
    readonly property alias picture: picture
    signal tapped()

    scale: tap.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 90; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: card.glassPanel ? Qt.rgba(0.30, 0.69, 0.31, 0.08) : Theme.glassCard
        border.width: 1
        border.color: card.glassPanel ? Qt.rgba(1, 1, 1, 0.35) : Theme.glassBorder
        clip: true

        SafeNetworkImage {
            id: picture
            objectName: "productPicture"
            anchors.fill: parent
            cornerRadius: 16
            url: card.imageUrl
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: strip.implicitHeight + 12
            color: Qt.rgba(0, 0, 0, 0.45)
            Column {
                id: strip
                anchors.fill: parent
                anchors.margins: 6
                Text {
                    width: parent.width
                    text: card.name
                    color: "white"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Text {
                    text: card.priceText
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                }
            }
        }
    }
    Rectangle {
        objectName: "productBadge"
        visible: card.badgeText !== ""
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        height: 24
        width: Math.max(24, badge.implicitWidth + 12)
        radius: 12
        color: Theme.danger
        Text {
            id: badge
            anchors.centerIn: parent
            text: card.badgeText
            color: "white"
            font.bold: true
            font.pixelSize: 13
        }
    }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; id: tap; onTapped: card.tapped() }
}
