import QtQuick
import QtQuick.Controls.Basic as B
import Rukvad

// A rounded search field with a search icon at the start and a scanner button at the end.
Rectangle {
    id: root
    property alias text: input.text
    property alias hint: input.placeholderText
    property alias field: input
    signal changed(string text)
    signal scan()
    signal submitted(string text)

    implicitHeight: 46
    radius: height / 2
    color: Qt.rgba(0.30, 0.69, 0.31, 0.20)
    border.width: input.activeFocus ? 1 : 0
    border.color: Qt.rgba(1, 1, 1, 0.5)

    Icon { id: searchIcon; name: "search"; size: 20; x: 14; anchors.verticalCenter: parent.verticalCenter }
    B.TextField {
        id: input
        anchors.left: searchIcon.right
        anchors.right: scanButton.left
        anchors.margins: 8
        anchors.verticalCenter: parent.verticalCenter
        background: null
        color: "white"
        placeholderTextColor: Qt.rgba(1, 1, 1, 0.6)
        font.family: Theme.fontFamily
        font.pixelSize: 15
        inputMethodHints: Qt.ImhNoPredictiveText
        EnterKey.type: Qt.EnterKeySearch
        onTextEdited: root.changed(text)
        onAccepted: root.submitted(text)
    }
    GlassIconButton {
        id: scanButton
        iconName: "scan"
        width: 36; height: 36; radius: 18
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        onClicked: root.scan()
    }
}
