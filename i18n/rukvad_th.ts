<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>AnimatedPrinterWarning</name>
    <message>
        <source>Cannot connect to the printer!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ไม่สามารถเชื่อมต่อเครื่องพิมพ์ !</translation>
    </message>
</context>
<context>
    <name>ApiBase</name>
    <message>
        <source>An error occurred on the server.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เกิดข้อผิดพลาดจากเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Table %1 exists already, choose a new table.</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>โต๊ะ %1 มีแล้ว เลือกโต๊ะใหม่</translation>
    </message>
    <message>
        <source>Bill %1 exists already, choose a new table.</source>
        <extracomment>Lao original; faithful translation. %1: the bill&apos;s (table&apos;s) id</extracomment>
        <translation>บิล %1 มีแล้ว เลือกโต๊ะใหม่</translation>
    </message>
    <message>
        <source>Product group %1 exists already.</source>
        <extracomment>Lao original; faithful translation. %1: the product group&apos;s id</extracomment>
        <translation>กลุ่มสินค้า %1 มีแล้ว</translation>
    </message>
</context>
<context>
    <name>BeautifulDrawer</name>
    <message>
        <source>ID: %1</source>
        <extracomment>English original; faithful translation. %1: the shop&apos;s id</extracomment>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ออกจากระบบ</translation>
    </message>
</context>
<context>
    <name>CategoryChips</name>
    <message>
        <source>All</source>
        <extracomment>Lao original; faithful translation. The chip of every category</extracomment>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>ChangePasswordController</name>
    <message>
        <source>New passwords do not match</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รหัสผ่านใหม่ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>The old password is incorrect</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รหัสผ่านเก่าไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPopup</name>
    <message>
        <source>Change password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เปลี่ยนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Old password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รหัสผ่านเก่า</translation>
    </message>
    <message>
        <source>New password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยืนยันรหัสผ่านใหม่</translation>
    </message>
    <message>
        <source>Save new password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>บันทึกรหัสผ่านใหม่</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยืนยัน</translation>
    </message>
</context>
<context>
    <name>DrawerItem</name>
    <message>
        <source>Home</source>
        <translation>หน้าหลัก</translation>
    </message>
    <message>
        <source>Master data</source>
        <translation>ข้อมูลหลัก</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>สินค้า</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>ลูกค้า</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>อัตราแลกเปลี่ยน</translation>
    </message>
    <message>
        <source>Sales summary</source>
        <translation>สรุปยอดขาย</translation>
    </message>
    <message>
        <source>Report by product</source>
        <translation>รายงานตามสินค้า</translation>
    </message>
    <message>
        <source>By document</source>
        <translation>ตามเอกสาร</translation>
    </message>
    <message>
        <source>Purchase summary</source>
        <translation>สรุปยอดซื้อ</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>สต็อก</translation>
    </message>
    <message>
        <source>Stock on hand (items)</source>
        <translation>สินค้าคงเหลือ</translation>
    </message>
    <message>
        <source>Stock on hand (value)</source>
        <translation>มูลค่าคงเหลือ</translation>
    </message>
    <message>
        <source>Profit &amp; expense summary</source>
        <translation>สรุปกำไร-รายจ่าย</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>กำไรขั้นต้น</translation>
    </message>
    <message>
        <source>Net profit after expense</source>
        <translation>กำไรสุทธิหลังค่าใช้จ่าย</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ช่วยเหลือ</translation>
    </message>
</context>
<context>
    <name>FallbackSecureStore</name>
    <message>
        <source>The system keyring did not answer; this session keeps its data in a private file on this till.</source>
        <translation>พวงกุญแจของระบบไม่ตอบสนอง รอบนี้จะเก็บข้อมูลไว้ในไฟล์ส่วนตัวของเครื่องนี้</translation>
    </message>
</context>
<context>
    <name>GlassIdDialog</name>
    <message>
        <source>Quantity to cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>จำนวนที่ต้องการยกเลิก</translation>
    </message>
    <message>
        <source>Please enter your ID</source>
        <extracomment>English original; faithful translation. Shown when the field is left blank</extracomment>
        <translation>กรุณาใส่ ID ของคุณ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GlassKeypadPage</name>
    <message>
        <source>OK</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GlassPopup</name>
    <message>
        <source>Close</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>GlassQRScannerScreen</name>
    <message>
        <source>No camera is available on this device</source>
        <translation>ไม่พบกล้องบนเครื่องนี้</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>GlassSendMailDialog</name>
    <message>
        <source>Account created, ready to use.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>สร้างบัญชีสำเร็จ พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ปิดออก</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Search product name/code...</source>
        <translation>ค้นหาสินค้า ชื่อ/รหัส...</translation>
    </message>
    <message>
        <source>View list</source>
        <translation>ดูรายการ</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Change language</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เปลี่ยนภาษา</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Cancel...</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ยกเลิก...</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>E-mail account name is incorrect!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>อีเมล ชื่อบัญชี ไม่ถูกต้อง !</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>กรุณาใส่รหัสผ่านของคุณ</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>อย่างน้อย 6 ตัวอักษร</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>ยินดีต้อนรับกลับมา</translation>
    </message>
    <message>
        <source>Email</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Show password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
    <message>
        <source>Hide password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ซ่อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>ลืมรหัสผ่าน?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>สมัครสมาชิก</translation>
    </message>
    <message>
        <source>By continuing, you agree to our Terms and Privacy Policy.</source>
        <translation>การดำเนินการต่อหมายความว่าคุณยอมรับข้อกำหนดและนโยบายความเป็นส่วนตัวของเรา</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังประมวลผล...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Request timed out. Check your internet.</source>
        <translation>รอนานเกินไป ตรวจสอบอินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>ไม่มีสัญญาณอินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>Username or password is incorrect!</source>
        <translation>ชื่อบัญชีหรือรหัสผ่านไม่ถูกต้อง!</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <extracomment>Lao original; faithful translation. %1: the error&apos;s own text</extracomment>
        <translation>เกิดข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>E-mail %1 is over its limit of once in 2 days!</source>
        <extracomment>Lao original; faithful translation. %1: the e-mail address, which may ask for a new password once in two days</extracomment>
        <translation>อีเมล %1 เกินจำกัด 2 วันครั้ง !</translation>
    </message>
</context>
<context>
    <name>MainScreenController</name>
    <message>
        <source>Could not launch %1</source>
        <extracomment>English original; faithful translation. %1: the help page&apos;s address</extracomment>
        <translation>เปิด %1 ไม่ได้</translation>
    </message>
    <message>
        <source>The printer is out of paper</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เครื่องพิมพ์กระดาษหมด</translation>
    </message>
    <message>
        <source>The printer&apos;s cover is open</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ฝาเครื่องพิมพ์เปิดอยู่</translation>
    </message>
    <message>
        <source>The printer is off-line</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เครื่องพิมพ์ไม่พร้อมใช้งาน</translation>
    </message>
</context>
<context>
    <name>OrderActions</name>
    <message>
        <source>A kitchen ticket could not be saved on this device. It prints while the app stays open; do not close the app until it has printed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>บันทึกใบสั่งครัวในเครื่องนี้ไม่สำเร็จ จะพิมพ์ออกขณะที่แอปยังเปิดอยู่ กรุณาอย่าปิดแอปจนกว่าจะพิมพ์เสร็จ</translation>
    </message>
</context>
<context>
    <name>OrderController</name>
    <message>
        <source>Table %1</source>
        <extracomment>Lao original; faithful translation. %1: the open table&apos;s code</extracomment>
        <translation>โต๊ะ %1</translation>
    </message>
</context>
<context>
    <name>OrderLineRow</name>
    <message>
        <source>--- New items ---</source>
        <extracomment>Lao original; faithful translation. Above the lines not saved yet</extracomment>
        <translation>--- รายการใหม่ ---</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <extracomment>English original; faithful translation. %1: the line&apos;s remark</extracomment>
        <translation>หมายเหตุ: %1</translation>
    </message>
</context>
<context>
    <name>OrderPanel</name>
    <message>
        <source>- Order items</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>- รายการออเดอร์</translation>
    </message>
    <message>
        <source>Waiting for a sale</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รอการขาย</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รวมยอด</translation>
    </message>
    <message>
        <source>Tax</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ภาษี</translation>
    </message>
    <message>
        <source>Amount due</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยอดชำระ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation. Saves the order</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Take payment</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รับเงิน</translation>
    </message>
</context>
<context>
    <name>OrderScreen</name>
    <message>
        <source>No items</source>
        <translation>ไม่มีรายการ</translation>
    </message>
    <message>
        <source>Sum</source>
        <extracomment>Lao original; faithful translation. The lines&apos; amount before discount</extracomment>
        <translation>รวม</translation>
    </message>
    <message>
        <source>Discount</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ส่วนลด</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Lao original; faithful translation. What is to be paid</extracomment>
        <translation>รวมยอด</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation. Saves the order</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Pay</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ชำระเงิน</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>Show password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
    <message>
        <source>Hide password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ซ่อนรหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>PayScreenSimbers</name>
    <message>
        <source>Choose a payment method</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เลือกวิธีการชำระเงิน</translation>
    </message>
</context>
<context>
    <name>PaymentMethod</name>
    <message>
        <source>Pay in cash</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>จ่ายด้วยเงินสด</translation>
    </message>
    <message>
        <source>Pay by coupon</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>จ่ายด้วยคูปอง</translation>
    </message>
    <message>
        <source>Pay on credit</source>
        <extracomment>Lao original; faithful translation. The customer owes the amount</extracomment>
        <translation>จ่ายแบบติดหนี้</translation>
    </message>
    <message>
        <source>Pay by bank transfer</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>จ่ายผ่านธนาคาร</translation>
    </message>
    <message>
        <source>Pay with a points card</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>จ่ายผ่านบัตรสะสมแต้ม</translation>
    </message>
    <message>
        <source>Pay with Lao QR Pay</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>จ่ายผ่านลาว QR Pay</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>In progress...</source>
        <extracomment>Lao original; faithful translation. The progress is not known yet</extracomment>
        <translation>กำลัง...</translation>
    </message>
    <message>
        <source>Loading data...</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>กำลังโหลดข้อมูล...</translation>
    </message>
</context>
<context>
    <name>QRGenerateTablePage</name>
    <message>
        <source>ORDER QR</source>
        <extracomment>English original; faithful translation. The page&apos;s title</extracomment>
        <translation>QR สั่งอาหาร</translation>
    </message>
    <message>
        <source>Scan to order food</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>สแกนเพื่อสั่งอาหาร</translation>
    </message>
    <message>
        <source>Table no.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เบอร์โต๊ะ</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยอดเงิน</translation>
    </message>
    <message>
        <source>Share QR code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>แชร์คิวอาร์โค้ด</translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>โต๊ะ %1</translation>
    </message>
</context>
<context>
    <name>ReceiptScreen</name>
    <message>
        <source>Sale total</source>
        <extracomment>Lao original; faithful translation. The order&apos;s total</extracomment>
        <translation>ยอดขาย</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <extracomment>Lao original; faithful translation. The total minus the amount typed</extracomment>
        <translation>ยอดค้าง</translation>
    </message>
    <message>
        <source>Pay in full</source>
        <extracomment>Lao original; faithful translation. Fills in the whole total</extracomment>
        <translation>จ่ายเต็ม</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>RegisterController</name>
    <message>
        <source>Account created. We have sent your sign-in password to your Mail.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>สร้างบัญชีสำเร็จ รหัสเข้าสู่ระบบ เราได้ส่งไปยัง Mail ของคุณแล้ว</translation>
    </message>
    <message>
        <source>Enter your e-mail</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ใส่อีเมลของคุณ</translation>
    </message>
    <message>
        <source>The e-mail is not valid</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>อีเมลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Enter your shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ใส่ชื่อร้านค้าของคุณ</translation>
    </message>
    <message>
        <source>Register failed: %1</source>
        <extracomment>English original; faithful translation. %1: the error&apos;s own text</extracomment>
        <translation>สมัครสมาชิกไม่สำเร็จ: %1</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>Create your account</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>สร้างบัญชีของคุณ</translation>
    </message>
    <message>
        <source>E-mail</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>Shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ชื่อร้านค้า</translation>
    </message>
    <message>
        <source>Shop address</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ที่อยู่ ร้านค้า</translation>
    </message>
    <message>
        <source>Phone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เบอร์โทรศัพท์</translation>
    </message>
    <message>
        <source>Create account</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>สร้างบัญชี</translation>
    </message>
    <message>
        <source>Already have an account? Sign in</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>มีบัญชีแล้วใช่ไหม? เข้าสู่ระบบ</translation>
    </message>
</context>
<context>
    <name>SalePageController</name>
    <message>
        <source>No items to save</source>
        <translation>ไม่มีรายการที่จะบันทึก</translation>
    </message>
</context>
<context>
    <name>SaveUX</name>
    <message>
        <source>Saving...</source>
        <extracomment>Thai original; faithful translation. The saving dialog&apos;s title</extracomment>
        <translation>กำลังบันทึก...</translation>
    </message>
    <message>
        <source>Saving the data to the server</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>กำลังบันทึกข้อมูลไปยังเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>ScreenCapture</name>
    <message>
        <source>Please wait a moment</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>Testing the printer...</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>กำลังทดสอบการพิมพ์...</translation>
    </message>
    <message>
        <source>Cannot connect to the printer.</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>ไม่สามารถเชื่อมต่อเครื่องพิมพ์ได้</translation>
    </message>
    <message>
        <source>Do you want to delete this item?</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>คุณต้องการลบรายการนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original; faithful translation. A sample title of the screenshots</extracomment>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Please choose a product</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>กรุณาเลือกสินค้า</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>เชื่อมต่อเซิร์ฟเวอร์ไม่ได้</translation>
    </message>
</context>
<context>
    <name>ServiceImageUpload</name>
    <message>
        <source>Upload failed!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>อัปโหลดข้อมูลไม่สำเร็จ !</translation>
    </message>
</context>
<context>
    <name>SocketService</name>
    <message>
        <source>Table: %1</source>
        <extracomment>English original; faithful translation. %1: the table the customer sits at</extracomment>
        <translation>โต๊ะ: %1</translation>
    </message>
</context>
<context>
    <name>TableCard</name>
    <message>
        <source>Table:%1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>โต๊ะ:%1</translation>
    </message>
    <message>
        <source>%1 people</source>
        <extracomment>Lao original; faithful translation. %1: the number of guests</extracomment>
        <translation>%1 คน</translation>
    </message>
</context>
<context>
    <name>TableManager</name>
    <message>
        <source>Back</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>กลับ</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>View items</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ดูรายการ</translation>
    </message>
    <message>
        <source>Show the items in use</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>แสดงรายการที่กำลังใช้งาน</translation>
    </message>
    <message>
        <source>Create QR code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>สร้างคิวอาร์โค้ด</translation>
    </message>
    <message>
        <source>Report a problem with this table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>แจ้งปัญหาเกี่ยวกับโต๊ะนี้</translation>
    </message>
    <message>
        <source>Move table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ย้ายโต๊ะ</translation>
    </message>
    <message>
        <source>Choose a new table for this order</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เลือกโต๊ะใหม่สำหรับรายการนี้</translation>
    </message>
    <message>
        <source>Check bill</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เช็คบิล</translation>
    </message>
    <message>
        <source>Split this order by table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>แยกรายการนี้ไปตามโต๊ะ</translation>
    </message>
    <message>
        <source>Take payment/Close table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รับเงิน/ปิดโต๊ะ</translation>
    </message>
    <message>
        <source>Cancel table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยกเลิกโต๊ะ</translation>
    </message>
</context>
<context>
    <name>TableMenuSheet</name>
    <message>
        <source>Manage table %1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>จัดการโต๊ะ %1</translation>
    </message>
</context>
<context>
    <name>TableMoveToTable</name>
    <message>
        <source>Manage table %1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>จัดการโต๊ะ %1</translation>
    </message>
</context>
<context>
    <name>TablesController</name>
    <message>
        <source>Free</source>
        <extracomment>Lao original; faithful translation. A table&apos;s state</extracomment>
        <translation>ว่าง</translation>
    </message>
    <message>
        <source>Seated</source>
        <extracomment>Lao original; faithful translation. A table&apos;s state: guests are eating</extracomment>
        <translation>นั่งทาน</translation>
    </message>
    <message>
        <source>Check bill</source>
        <extracomment>Lao original; faithful translation. A table&apos;s state: the bill was asked for</extracomment>
        <translation>เช็คบิล</translation>
    </message>
    <message>
        <source>Table not found. Please choose a new table.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ไม่พบโต๊ะ กรุณาเลือกโต๊ะใหม่</translation>
    </message>
    <message>
        <source>Please wait a moment...</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>กำลังพีม...</translation>
    </message>
    <message>
        <source>Do you really want to cancel table %1?</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>คุณต้องการยกเลิกโต๊ะ %1 จริงหรือไม่?</translation>
    </message>
    <message>
        <source>Confirm cancellation</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยืนยันการยกเลิก</translation>
    </message>
</context>
<context>
    <name>ToastUi</name>
    <message>
        <source>No data found</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ไม่พบข้อมูล</translation>
    </message>
</context>
</TS>
