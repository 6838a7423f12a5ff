import QtQuick
import QtQuick.Controls.Basic as B
import Rukvad

// The app-wide text field: white glass fill, rounded outline that brightens on focus and
// turns green-grey on error, label floating above when there is text.
B.TextField {
    id: field
    property string label
    property bool hasError: false

    padding: Theme.fieldPadding
    topPadding: label.length > 0 ? Theme.fieldPadding + 8 : Theme.fieldPadding
    font.family: Theme.fontFamily
    font.pixelSize: 16
    color: "black"
    placeholderTextColor: Theme.fieldHint

    background: Rectangle {
        radius: Theme.fieldRadius
        color: Theme.fieldFill
        border.width: field.activeFocus ? 2 : 1
        border.color: field.hasError ? (field.activeFocus ? Theme.fieldFocusedErrorBorder : Theme.fieldErrorBorder)
                                     : field.activeFocus ? Theme.fieldFocusedBorder
                                     : field.enabled ? Theme.fieldEnabledBorder : Theme.fieldBorder
        Behavior on border.color { ColorAnimation { duration: Theme.themeAnimationMs } }
    }

    Text {
        visible: field.label.length > 0 && (field.activeFocus || field.text.length > 0)
        text: field.label
        x: Theme.fieldPadding
        y: 4
        font.family: Theme.fontFamily
        font.pixelSize: 11
        color: Theme.fieldHint
    }
}
