import QtQuick
import Rukvad

// The glass keypad: 1–9, ".", 0 and backspace on 90 × 90 keys; no submit key. A key goes
// to the entry when one is given, and is told as keyPressed ("0"–"9", "." or "back").
Grid {
    id: keypad
    property KeypadEntry entry: null
    signal keyPressed(string key)
    columns: 3
    spacing: 10

    Repeater {
        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "⌫"]
        delegate: Rectangle {
            required property string modelData
            objectName: "key_" + modelData
            width: 90
            height: 90
            radius: 20
            color: tap.pressed ? Qt.rgba(1, 1, 1, 0.30) : Qt.rgba(1, 1, 1, 0.15)
            border.color: Theme.glassBorder
            scale: tap.pressed ? 0.97 : 1
            Behavior on scale { NumberAnimation { duration: 90; easing.type: Easing.OutCubic } }
            Text {
                anchors.centerIn: parent
                text: modelData
                color: "white"
                font.pixelSize: 28
                font.weight: Font.DemiBold
            }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                id: tap
                onTapped: {
                    const back = modelData === "⌫"
                    if (keypad.entry)
                        back ? keypad.entry.backspace() : keypad.entry.press(modelData)
                    keypad.keyPressed(back ? "back" : modelData)
                }
            }
        }
    }
}
