import QtQuick
import Rukvad

// The app gradient behind a page: #4CAF50 top left to #5DCA60 bottom right.
Rectangle {
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.gradientStart }
        GradientStop { position: 1; color: Theme.gradientEnd }
    }
    // A second, vertical wash makes the blend run corner to corner.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.30, 0.69, 0.31, 0.55) }
            GradientStop { position: 1; color: Qt.rgba(0.36, 0.79, 0.38, 0.0) }
        }
    }
}
