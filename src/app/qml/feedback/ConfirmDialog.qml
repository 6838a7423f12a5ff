import QtQuick
import QtQuick.Controls
import Rukvad

// "ຍົກເລີກ" / "ຢືນຢັນ": the dialog closes first, then the core runs the chosen action;
// tapping outside runs neither.
Popup {
    id: dialog
    property int requestId: -1
    property string title
    property string message
    property int choice: 0

    function ask(id, titleText, messageText) {
        if (requestId >= 0)
            FeedbackController.resolveConfirm(requestId, 0)
        requestId = id
        title = titleText
        message = messageText
        choice = 0
        open()
    }
    function answer(value) {
        choice = value
        close()
    }
    function dismiss() { answer(0) }

    onClosed: {
        const id = requestId
        requestId = -1
        if (id >= 0)
            FeedbackController.resolveConfirm(id, choice)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.8 : 320
    height: column.implicitHeight + 48
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0
    background: DialogSurface { radius: 16 }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.85; to: 1; easing.type: Easing.InOutBack }
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 14
        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "warning"; size: 48; color: "#FFC107" }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: dialog.title
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: dialog.message
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            GlassButton {
                objectName: "confirmCancel"
                //: Lao original; faithful translation
                text: qsTr("Cancel")
                onClicked: dialog.answer(1)
            }
            GradientButton {
                objectName: "confirmOk"
                //: Lao original; faithful translation
                text: qsTr("Confirm")
                onClicked: dialog.answer(2)
            }
        }
    }
}
