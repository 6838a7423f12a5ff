import QtQuick
import QtQuick.Controls
import Rukvad

// The branch and warehouse chooser (page "liststock"): a light orange frame around the list.
Page {
    id: screen
    objectName: "listStockScreen"
    background: Rectangle {
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#FFE0C7" }
            GradientStop { position: 1; color: "#FFC58F" }
        }
    }
    GlowCircle { x: -60; y: -40; diameter: 260; color: Qt.rgba(1, 0x7A / 255, 0x30 / 255, 0.20) }
    GlowCircle { x: screen.width - 200; y: screen.height - 220; diameter: 240; color: Qt.rgba(1, 0x7A / 255, 0x30 / 255, 0.12) }
    StockListScreen {
        anchors.fill: parent
        onBackRequested: App.navigator.pop()
    }
}
