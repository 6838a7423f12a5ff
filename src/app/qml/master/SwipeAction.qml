import QtQuick
import QtQuick.Controls.Basic as B
import Rukvad

// One action a swipe uncovers under a row: a coloured button with its word.
B.AbstractButton {
    id: action
    property color colour: Theme.danger

    padding: 4
    background: Rectangle { color: action.down ? Qt.darker(action.colour, 1.3) : action.colour }
    contentItem: Text {
        text: action.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.bold: true
    }
}
