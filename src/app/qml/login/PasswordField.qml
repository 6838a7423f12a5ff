import QtQuick
import QtQuick.Controls.Basic as B
import Rukvad

// A password field that stays hidden unless its eye button says otherwise.
AppTextField {
    id: field
    property bool hidden: true
    //: English original; faithful translation
    property string showTip: qsTr("Show password")
    //: English original; faithful translation
    property string hideTip: qsTr("Hide password")
    signal eyeToggled()

    echoMode: hidden ? TextInput.Password : TextInput.Normal
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    rightPadding: 48

    B.ToolButton {
        objectName: "eyeButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44
        text: field.hidden ? "👁" : "⊘"
        font.pixelSize: 18
        B.ToolTip.visible: hovered
        B.ToolTip.text: field.hidden ? field.showTip : field.hideTip
        onClicked: field.eyeToggled()
    }
}
