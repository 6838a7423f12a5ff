import QtQuick
import Rukvad

// A picture from the server, or a placeholder when there is none. The request address
// (with "?w=300") comes from ImageAddress::getImageUrl; an empty one means no request at
// all. Pictures are decoded at 200 × 200 into the image cache.
Item {
    id: root
    property string url
    property real cornerRadius: 0
    property int decodeSize: 200
    readonly property string requestUrl: App.imageRequestUrl(url)

    implicitWidth: 120
    implicitHeight: 120

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: root.cornerRadius
        clip: root.cornerRadius > 0
        color: root.requestUrl === "" ? Qt.rgba(0, 0, 0, 0.12)
               : image.status === Image.Ready ? "transparent"
               : image.status === Image.Error ? Qt.rgba(0, 0, 0, 0.12) : "#FFEDED"

        Icon {
            anchors.centerIn: parent
            visible: root.requestUrl === ""
            name: "image"
            size: 50
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Image {
            id: image
            objectName: "picture"
            anchors.fill: parent
            visible: root.requestUrl !== "" && status === Image.Ready
            source: root.requestUrl
            sourceSize.width: root.decodeSize
            sourceSize.height: root.decodeSize
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
        }
        Icon {
            objectName: "brokenIcon"
            anchors.centerIn: parent
            visible: root.requestUrl !== "" && image.status === Image.Error
            name: "broken"
            size: 32
            color: "#C62828"
        }
    }
}
