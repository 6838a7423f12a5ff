import QtQuick

// A list row that a swipe to the left slides open over its actions (SwipeAction buttons),
// for touch screens; a tap on the open row closes it again. A tap on the closed row, a long
// press and a right click are the row's own, for the list to answer.
//
// Qt 6.4's SwipeDelegate is not used: presses on its uncovered actions went nowhere, and a
// second swipe after one of them was used overflowed the stack.
Item {
    id: root
    // What the row shows on top of its actions.
    default property alias content: face.data
    // The actions under the row, right to left as declared.
    property alias actions: actionsRow.data
    // 0 closed; down to the actions' width (negative) open.
    property real offset: 0
    readonly property bool opened: actionsRow.width > 0 && offset <= -actionsRow.width + 0.5

    signal clicked()
    signal pressAndHold()
    signal contextMenuRequested()

    function close() { offset = 0 }
    function openActions() { offset = -actionsRow.width }

    clip: true

    // Only what a swipe has uncovered shows and takes clicks: the face may be see-through.
    Item {
        anchors.right: parent.right
        width: -root.offset
        height: parent.height
        clip: true
        visible: root.offset < 0
        Row {
            id: actionsRow
            anchors.right: parent.right
            height: parent.height
        }
    }

    Item {
        id: face
        objectName: "swipeRowFace"
        width: root.width
        height: root.height
        x: root.offset
        Behavior on x {
            enabled: !area.swiping
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
    }

    // One mouse area over the face takes its presses (a handler beside it would also watch
    // presses meant for sheets and menus over the list).
    MouseArea {
        id: area
        objectName: "swipeRowArea"
        anchors.fill: face
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property real pressX: 0
        property real startOffset: 0
        property bool swiping: false
        // The face moves under the pointer; distances are measured on the row.
        function rowX(mouse) { return mapToItem(root, mouse.x, mouse.y).x }
        function settle() {
            // Past half-way it opens, else it closes.
            if (root.offset < -actionsRow.width / 2)
                root.openActions()
            else
                root.close()
        }
        onPressed: (mouse) => {
            pressX = rowX(mouse)
            startOffset = root.offset
            swiping = false
        }
        onPositionChanged: (mouse) => {
            const dx = rowX(mouse) - pressX
            if (!swiping && mouse.buttons === Qt.LeftButton && Math.abs(dx) >= 12) {
                swiping = true
                preventStealing = true
            }
            if (swiping)
                root.offset = Math.max(-actionsRow.width, Math.min(0, startOffset + dx))
        }
        onReleased: {
            preventStealing = false
            if (swiping)
                settle()
        }
        onCanceled: {
            preventStealing = false
            if (swiping)
                settle()
            swiping = false
        }
        onClicked: (mouse) => {
            if (swiping)
                return
            if (mouse.button === Qt.RightButton)
                root.contextMenuRequested()
            else if (root.offset < 0)
                root.close()
            else
                root.clicked()
        }
        onPressAndHold: (mouse) => {
            if (!swiping && mouse.button === Qt.LeftButton)
                root.pressAndHold()
        }
    }
}
