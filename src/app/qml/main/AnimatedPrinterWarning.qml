import QtQuick
import QtQuick.Controls
import Rukvad

// Shown while kitchen tickets fail: a pill that pulses between red and dark red.
Rectangle {
    id: pill
    signal tapped()
    // The printers in trouble, one line each with its reason; the general warning otherwise.
    property string reason: ""

    implicitWidth: row.implicitWidth + 36
    implicitHeight: Math.max(48, row.implicitHeight + 16)
    radius: Math.min(height / 2, 24)
    color: "#E53935"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.35)

    SequentialAnimation on color {
        running: pill.visible
        loops: Animation.Infinite
        ColorAnimation { to: "#8E0000"; duration: 500 }
        PauseAnimation { duration: 200 }
        ColorAnimation { to: "#E53935"; duration: 500 }
        PauseAnimation { duration: 200 }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        Text {
            // A printer with a stroke through it.
            text: "🖶"
            color: "white"
            font.pixelSize: 22
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.centerIn: parent
                width: parent.width + 4
                height: 2
                rotation: -35
                color: "white"
            }
        }
        Label {
            //: Lao original; faithful translation
            text: pill.reason !== "" ? pill.reason : qsTr("Cannot connect to the printer!")
            color: "white"
            font.family: Theme.fontFamily
            font.bold: true
            font.pixelSize: 16
            lineHeight: 1.1
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    // The press is this item's alone (an exclusive grab): a tap never also reaches what
    // lies beneath it, and a button inside it takes its own presses first.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: pill.tapped()
    }
}
