import QtQuick
import QtQuick.Controls
import Rukvad

// A page of the main screen whose screen is still to come: its drawer label as title.
Item {
    id: page
    property string title
    GlassBackground { anchors.fill: parent }
    Label {
        objectName: "placeholderTitle"
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 160
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: page.title
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 22
        font.bold: true
    }
}
