import QtQuick
import Rukvad

// The glass background of a top bar.
Rectangle {
    color: Qt.rgba(1, 1, 1, 0.18)
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.28) }
}
