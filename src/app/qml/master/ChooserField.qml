import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Rukvad

// A labelled field whose value is chosen in a sheet (a product's category, its kitchen
// printer). The whole field, label included, is one button: a click anywhere on it, or
// Return, Enter or Space while it has the keyboard focus, opens the chooser.
B.AbstractButton {
    id: root
    property string label
    // A line under the field, in the warning colour; empty shows nothing.
    property string note

    focusPolicy: Qt.StrongFocus
    padding: 0
    hoverEnabled: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: label

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_Space) {
            event.accepted = true
            root.clicked()
        }
    }

    contentItem: ColumnLayout {
        spacing: 4
        Text {
            text: root.label
            visible: root.label.length > 0
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: value.implicitHeight + 2 * Theme.fieldPadding
            radius: Theme.fieldRadius
            color: root.down ? Qt.rgba(1, 1, 1, 0.32) : root.hovered ? Qt.rgba(1, 1, 1, 0.26)
                                                                     : Theme.fieldFill
            border.width: root.activeFocus ? 2 : 1
            border.color: root.activeFocus ? Theme.fieldFocusedBorder : Theme.fieldEnabledBorder
            Text {
                id: value
                anchors.left: parent.left
                anchors.right: chevron.left
                anchors.leftMargin: Theme.fieldPadding
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                elide: Text.ElideRight
                color: "black"
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
            Text {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: Theme.fieldPadding
                anchors.verticalCenter: parent.verticalCenter
                text: "▾"
                color: Qt.rgba(0, 0, 0, 0.55)
                font.pixelSize: 16
            }
        }
        Text {
            objectName: "fieldNote"
            Layout.fillWidth: true
            visible: root.note.length > 0
            text: "⚠ " + root.note
            wrapMode: Text.WordWrap
            color: "#FFF59D"
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.bold: true
        }
    }
}
