import QtQuick
import QtQuick.Controls
import Rukvad

// The edit sheet of one profile field, 90 % of the window's height on the green gradient.
// What is wrong with the text, or why the server did not take it, shows under the field; the
// sheet closes once the value is saved.
Popup {
    id: sheet
    objectName: "updateUserSheet"
    readonly property alias controller: edit

    // Opens the sheet on a column with its current value.
    function openFor(userid, column, value, label) {
        edit.open(userid, column, value, label)
        field.text = value
        open()
    }

    UpdateUserController {
        id: edit
        session: App.session
        onSaved: sheet.close()
    }

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.9 : 600
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 20
    onOpened: field.forceActiveFocus()
    onClosed: field.focus = false
    background: Rectangle {
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0; color: "#66BB6A" }
            GradientStop { position: 1; color: "#1B5E20" }
        }
    }

    Column {
        width: parent.width
        spacing: 16
        Item {
            width: parent.width
            height: 44
            Button {
                objectName: "updateUserCancel"
                anchors.left: parent.left
                flat: true
                //: Lao original; faithful translation
                text: qsTr("Cancel")
                onClicked: sheet.close()
            }
            Button {
                objectName: "updateUserSave"
                anchors.right: parent.right
                flat: true
                enabled: !edit.saving
                //: Lao original; faithful translation
                text: qsTr("Save")
                contentItem: Text {
                    text: parent.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                    color: edit.saveTone === "grey" ? "#9E9E9E"
                         : edit.saveTone === "dark" ? "#1B1B1B" : "white"
                }
                onClicked: edit.save()
            }
        }
        Text {
            objectName: "updateUserTitle"
            width: parent.width
            text: "Ruk " + edit.label
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 20
        }
        TextArea {
            id: field
            objectName: "updateUserField"
            width: parent.width
            height: 5 * 24 + 28
            wrapMode: TextEdit.Wrap
            //: Lao original; faithful translation
            placeholderText: qsTr("Enter the information")
            font.family: Theme.fontFamily
            font.pixelSize: 16
            color: "white"
            background: Rectangle {
                radius: 14
                color: Qt.rgba(1, 1, 1, 0.20)
                border.color: edit.error !== "" ? "#FFE082" : Qt.rgba(1, 1, 1, 0.35)
            }
            onTextChanged: if (sheet.opened) edit.text = text
        }
        Text {
            objectName: "updateUserError"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            text: edit.error
            color: "#FFE082"
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
}
