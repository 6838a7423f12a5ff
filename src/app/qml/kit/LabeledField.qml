import QtQuick
import QtQuick.Layouts
import Rukvad

// A labelled glass field: the label above, the field, and its message in red under it.
ColumnLayout {
    id: root
    property string label
    property alias text: field.text
    property alias hint: field.placeholderText
    property alias field: field
    property string error
    property int inputMethodHints: Qt.ImhNone
    signal edited(string text)

    spacing: 4
    Text {
        text: root.label
        visible: root.label.length > 0
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.bold: true
    }
    AppTextField {
        id: field
        Layout.fillWidth: true
        hasError: root.error.length > 0
        inputMethodHints: root.inputMethodHints
        onTextEdited: root.edited(text)
    }
    Text {
        objectName: "fieldError"
        visible: root.error.length > 0
        text: root.error
        color: "#B71C1C"
        font.family: Theme.fontFamily
        font.pixelSize: 13
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
}
