import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Rukvad

// Where a new picture comes from: a photo from the camera, or a file from the photo library,
// then "ປີດອອກ". Either goes up through the account controller.
Popup {
    id: sheet
    objectName: "imageSelectSheet"
    property string kind: "profile"
    property AccountController controller: null

    function openFor(pictureKind) {
        kind = pictureKind
        open()
    }

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 400
    height: actions.implicitHeight + 40
    modal: true
    padding: 20
    background: DialogSurface { radius: 24 }

    Connections {
        target: sheet.controller
        function onPictureReplaced(kind) { sheet.close() }
    }

    Column {
        id: actions
        width: parent.width
        spacing: 10
        Button {
            objectName: "imageSelectCamera"
            width: parent.width
            flat: true
            //: Lao original; faithful translation
            text: "📷  " + qsTr("Camera")
            onClicked: sheet.controller.takePhoto(sheet.kind)
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.3) }
        Button {
            objectName: "imageSelectLibrary"
            width: parent.width
            flat: true
            //: Lao original; faithful translation
            text: "🖼  " + qsTr("Choose from the album")
            onClicked: picker.open()
        }
        Text {
            objectName: "imageSelectError"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            text: sheet.controller ? sheet.controller.uploadError : ""
            color: "#FFE082"
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        GlassButton {
            objectName: "imageSelectClose"
            anchors.horizontalCenter: parent.horizontalCenter
            //: Lao original; faithful translation
            text: qsTr("Close")
            onClicked: sheet.close()
        }
    }

    FileDialog {
        id: picker
        //: English original; faithful translation. The file picker's filter
        nameFilters: [qsTr("Pictures") + " (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"]
        onAccepted: sheet.controller.replacePicture(sheet.kind, selectedFile.toString())
    }
}
