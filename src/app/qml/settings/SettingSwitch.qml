import QtQuick
import QtQuick.Controls
import Rukvad

// One labelled switch of the system settings; it shows the setting and reports taps, the
// setting itself changes only through the controller.
Item {
    id: row
    property string label
    property var details: []
    property bool checked: false
    signal toggled()

    implicitHeight: Math.max(toggle.implicitHeight, texts.implicitHeight) + 12

    // The whole row is the switch's: a click on its words toggles it as a click on the knob.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        enabled: row.enabled
        onTapped: row.toggled()
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: row.label
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        Repeater {
            model: row.details
            delegate: Text {
                required property string modelData
                text: modelData
                color: Theme.secondaryOnGlass
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
    }
    Switch {
        id: toggle
        objectName: row.objectName + "Toggle"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabled: row.enabled
        checked: row.checked
        onToggled: {
            // The controller decides; the switch follows the setting again.
            checked = Qt.binding(() => row.checked)
            row.toggled()
        }
    }
}
