<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>AccountController</name>
    <message>
        <source>Shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ชื่อร้าน</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Phone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เบอร์โทร</translation>
    </message>
    <message>
        <source>E-mail</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>Promotion message</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ข้อความโปรโมชัน</translation>
    </message>
    <message>
        <source>Upload cancelled. The picture was not changed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ยกเลิกการอัปโหลดแล้ว รูปไม่ได้เปลี่ยน</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>English original; faithful translation. %1: the reason</extracomment>
        <translation>บันทึกไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>No camera is available on this device</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ไม่พบกล้องบนเครื่องนี้</translation>
    </message>
</context>
<context>
    <name>AccountScreen</name>
    <message>
        <source>My shop</source>
        <extracomment>Sample title; a fixed text</extracomment>
        <translation>ร้านของฉัน</translation>
    </message>
    <message>
        <source>Change password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เปลี่ยนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Bank QR picture</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>รูป QR ธนาคาร</translation>
    </message>
    <message>
        <source>Payment QR code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>คิวอาร์โค้ดชำระเงิน</translation>
    </message>
</context>
<context>
    <name>AddCateGories</name>
    <message>
        <source>Edit</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>No category data</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ไม่มีข้อมูลหมวด</translation>
    </message>
    <message>
        <source>Count: 1 item</source>
        <extracomment>Lao original; faithful translation. A fixed line of every category row</extracomment>
        <translation>จำนวน: 1 รายการ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Enter the category name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ป้อนชื่อหมวด</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เลือกสี</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <extracomment>Thai, Lao and English original. %1: the printer&apos;s name</extracomment>
        <translation>เครื่องพิมพ์: %1</translation>
    </message>
    <message>
        <source>Printer</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>เครื่องพิมพ์</translation>
    </message>
</context>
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
    <name>BankQrSheetController</name>
    <message>
        <source>Link copied to clipboard!</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>คัดลอกลิงก์แล้ว!</translation>
    </message>
    <message>
        <source>No QR Code data to share.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ไม่มีข้อมูล QR Code ให้แชร์</translation>
    </message>
    <message>
        <source>No QR Code data to save.</source>
        <translation>ไม่มีข้อมูล QR Code ให้บันทึก</translation>
    </message>
    <message>
        <source>Failed to get render boundary for QR Code.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ไม่สามารถวาดภาพ QR Code ได้</translation>
    </message>
    <message>
        <source>Error sharing QR Code: %1</source>
        <extracomment>English original; faithful translation. %1: what went wrong</extracomment>
        <translation>แชร์ QR Code ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>QR Code shared successfully!</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>แชร์ QR Code สำเร็จแล้ว!</translation>
    </message>
    <message>
        <source>Error saving QR Code: %1</source>
        <extracomment>English original; faithful translation. %1: what went wrong</extracomment>
        <translation>บันทึก QR Code ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>QR Code saved to %1</source>
        <extracomment>English original; faithful translation. %1: the file</extracomment>
        <translation>บันทึก QR Code ไว้ที่ %1</translation>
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
    <name>CatalogCsvTexts</name>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>English original; faithful translation. %1: line, %2: column, %3: what is wrong</extracomment>
        <translation>บรรทัด %1 คอลัมน์ %2: %3</translation>
    </message>
    <message>
        <source>Line %1, column %2 (%3): %4</source>
        <extracomment>English original; faithful translation. %1: line, %2: column, %3: the column&apos;s name, %4: what is wrong</extracomment>
        <translation>บรรทัด %1 คอลัมน์ %2 (%3): %4</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ไฟล์นี้ไม่ใช่ข้อความ UTF-8</translation>
    </message>
    <message>
        <source>A quote inside a field that is not quoted.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>มีเครื่องหมาย &quot; ในช่องที่ไม่ได้อยู่ใน &quot; &quot;</translation>
    </message>
    <message>
        <source>Text after a closing quote.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>มีข้อความหลังเครื่องหมาย &quot; ปิด</translation>
    </message>
    <message>
        <source>A quote is never closed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เครื่องหมาย &quot; ไม่ได้ปิด</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ไฟล์ว่างเปล่า</translation>
    </message>
    <message>
        <source>Expected the column &quot;%1&quot;.</source>
        <extracomment>English original; faithful translation. %1: the column&apos;s expected name</extracomment>
        <translation>ต้องเป็นคอลัมน์ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Expected 10 columns, found %1.</source>
        <extracomment>English original; faithful translation. %1: the number of columns found</extracomment>
        <translation>ต้องมี 10 คอลัมน์ พบ %1</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ไม่ใช่ตัวเลข</translation>
    </message>
    <message>
        <source>A negative number.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เป็นตัวเลขติดลบ</translation>
    </message>
    <message>
        <source>More than 12 digits.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เกิน 12 หลัก</translation>
    </message>
    <message>
        <source>The product code is empty.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>รหัสสินค้าว่างเปล่า</translation>
    </message>
    <message>
        <source>The product name is empty.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ชื่อสินค้าว่างเปล่า</translation>
    </message>
    <message>
        <source>The unit id is already used on line %1.</source>
        <extracomment>English original; faithful translation. %1: the line where it was first used</extracomment>
        <translation>รหัสหน่วยนี้ใช้แล้วในบรรทัด %1</translation>
    </message>
    <message>
        <source>A unit without a unit id.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>มีหน่วยที่ไม่มีรหัส</translation>
    </message>
    <message>
        <source>Differs from the first row of product %1.</source>
        <extracomment>English original; faithful translation. %1: the product code</extracomment>
        <translation>ไม่ตรงกับบรรทัดแรกของสินค้า %1</translation>
    </message>
    <message>
        <source>The unit id %1 belongs to product %2 on this till.</source>
        <extracomment>English original; faithful translation. %1: the unit id, %2: the product code</extracomment>
        <translation>รหัสหน่วย %1 เป็นของสินค้า %2 ในเครื่องนี้แล้ว</translation>
    </message>
</context>
<context>
    <name>CategoriesController</name>
    <message>
        <source>%1 was not moved: %2</source>
        <extracomment>English original; faithful translation. %1: the product, %2: the reason</extracomment>
        <translation>%1 ไม่ได้ย้าย: %2</translation>
    </message>
    <message>
        <source>Please enter the category name</source>
        <extracomment>English original; faithful translation. Under the categories sheet&apos;s name field</extracomment>
        <translation>กรุณาป้อนชื่อหมวดหมู่</translation>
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
    <message>
        <source>Enter a new password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>กรุณาใส่รหัสผ่านใหม่</translation>
    </message>
    <message>
        <source>The new password must differ from the old one</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>รหัสผ่านใหม่ต้องไม่ซ้ำกับรหัสผ่านเดิม</translation>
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
    <name>CreateEVQRPopup</name>
    <message>
        <source>BCEL EMV QR Code</source>
        <extracomment>The bank&apos;s name for the code; the same in every language</extracomment>
        <translation>BCEL EMV QR Code</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <extracomment>Lao original; faithful translation. %1: the amount to pay, formatted</extracomment>
        <translation>ยอดเงิน: %1</translation>
    </message>
</context>
<context>
    <name>CreatePrinterBottomSheet</name>
    <message>
        <source>Bluetooth printers</source>
        <extracomment>The device sheet&apos;s title</extracomment>
        <translation>เครื่องพิมพ์บลูทูธ</translation>
    </message>
    <message>
        <source>USB printers</source>
        <translation>เครื่องพิมพ์ USB</translation>
    </message>
</context>
<context>
    <name>CreatePrinterGlassPage</name>
    <message>
        <source>Create printer</source>
        <extracomment>The printer editor&apos;s title in both modes</extracomment>
        <translation>สร้างเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Paper width</source>
        <translation>ความกว้างกระดาษ</translation>
    </message>
    <message>
        <source>Printer name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ชื่อเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Enter printer name</source>
        <translation>ป้อนชื่อเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Printer type</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ประเภทเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Printer IP address</source>
        <translation>ที่อยู่ IP เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>e.g. 192.168.1.50</source>
        <translation>เช่น 192.168.1.50</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Find on the network</source>
        <translation>ค้นหาในเครือข่าย</translation>
    </message>
    <message>
        <source>Search for printers</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ค้นหาเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>การตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>Print receipts</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>พิมพ์ใบเสร็จ</translation>
    </message>
    <message>
        <source>Print receipts automatically</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>พิมพ์ใบเสร็จอัตโนมัติ</translation>
    </message>
    <message>
        <source>Print to the kitchen</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>พิมพ์เข้าครัว</translation>
    </message>
    <message>
        <source>PRINT TEST</source>
        <translation>ทดสอบการพิมพ์</translation>
    </message>
    <message>
        <source>Addresses to search</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ที่อยู่ที่จะค้นหา</translation>
    </message>
</context>
<context>
    <name>CustomerAddScreen</name>
    <message>
        <source>Add/Edit customer</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เพิ่ม/แก้ไขลูกค้า</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Customer code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รหัสลูกค้า</translation>
    </message>
    <message>
        <source>Generate code automatically, e.g. 101</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>สร้างรหัสอัตโนมัติ เช่น 101</translation>
    </message>
    <message>
        <source>Customer name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ชื่อลูกค้า</translation>
    </message>
    <message>
        <source>e.g. : Mr. Lucky</source>
        <extracomment>Lao original; faithful translation. A sample name</extracomment>
        <translation>เช่น : คุณ มีโชค</translation>
    </message>
    <message>
        <source>Customer address</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ที่อยู่ลูกค้า</translation>
    </message>
    <message>
        <source>Village, district, province</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>หมู่บ้าน อำเภอ จังหวัด</translation>
    </message>
    <message>
        <source>Phone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เบอร์โทรศัพท์</translation>
    </message>
    <message>
        <source>The customer&apos;s phone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เบอร์โทรศัพท์ลูกค้า</translation>
    </message>
</context>
<context>
    <name>CustomerCard</name>
    <message>
        <source>Phone: %1</source>
        <extracomment>English original; faithful translation. %1: the phone number</extracomment>
        <translation>โทรศัพท์: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <extracomment>English original; faithful translation. %1: the address</extracomment>
        <translation>ที่อยู่: %1</translation>
    </message>
</context>
<context>
    <name>CustomerEditController</name>
    <message>
        <source>Please enter the code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>กรุณาป้อนรหัส</translation>
    </message>
    <message>
        <source>Please enter the customer&apos;s name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>กรุณาป้อนชื่อลูกค้า</translation>
    </message>
    <message>
        <source>This code already exists. Please enter a new code.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รหัสนี้มีอยู่แล้ว กรุณาใส่รหัสใหม่</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <extracomment>Thai original; faithful translation. %1: the reason</extracomment>
        <translation>อัปโหลดล้มเหลว: %1</translation>
    </message>
</context>
<context>
    <name>CustomerListScreen</name>
    <message>
        <source>All</source>
        <extracomment>Lao original &quot;ທັງໝົດ&quot;; faithful translation</extracomment>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Call staff</source>
        <extracomment>Lao original &quot;ເອີ້ນພະນັກງານ&quot;; faithful translation</extracomment>
        <translation>เรียกพนักงาน</translation>
    </message>
    <message>
        <source>Food follow-up</source>
        <extracomment>Lao original &quot;ຕາມອາຫານ&quot;; faithful translation</extracomment>
        <translation>ตามอาหาร</translation>
    </message>
    <message>
        <source>Check bill</source>
        <extracomment>Lao original &quot;ເຊັກບິນ&quot;; faithful translation</extracomment>
        <translation>เช็คบิล</translation>
    </message>
    <message>
        <source>No notifications</source>
        <extracomment>Lao original &quot;ບໍ່ມີ ແຈ້ງເຕືອນ&quot;; faithful translation</extracomment>
        <translation>ไม่มีการแจ้งเตือน</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original &quot;ກົດຢືນຢັນ&quot;; faithful translation</extracomment>
        <translation>กดยืนยัน</translation>
    </message>
</context>
<context>
    <name>CustomerScreen</name>
    <message>
        <source>Search product name/code...</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ค้นหาสินค้า ชื่อ/รหัส...</translation>
    </message>
</context>
<context>
    <name>DateFilterController</name>
    <message>
        <source>Select date</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เลือกวันที่</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>วันที่สิ้นสุดอยู่ก่อนวันที่เริ่ม</translation>
    </message>
    <message>
        <source>A report covers at most one year.</source>
        <translation>รายงานหนึ่งครั้งได้ไม่เกินหนึ่งปี</translation>
    </message>
</context>
<context>
    <name>DateFilterSheet</name>
    <message>
        <source>Choose the conditions</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เลือกเงื่อนไข</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Start date</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>วันที่เริ่ม</translation>
    </message>
    <message>
        <source>End date</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>วันที่สิ้นสุด</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รายงาน</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>DateRangePicker</name>
    <message>
        <source>Tap a day</source>
        <extracomment>English original; faithful translation. Over the calendar of one date</extracomment>
        <translation>แตะเลือกวันที่</translation>
    </message>
    <message>
        <source>Tap the last day</source>
        <extracomment>English original; faithful translation. Over the calendar, once the first day of a range is chosen</extracomment>
        <translation>แตะวันสุดท้าย</translation>
    </message>
    <message>
        <source>Tap the first day</source>
        <extracomment>English original; faithful translation. Over the calendar, before a range is chosen</extracomment>
        <translation>แตะวันแรก</translation>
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
    <message>
        <source>Branch/Warehouse</source>
        <extracomment>Lao original; faithful translation. The branch and warehouse list</extracomment>
        <translation>สาขา/คลังสินค้า</translation>
    </message>
</context>
<context>
    <name>EvqrSettingsController</name>
    <message>
        <source>Enter the merchant id (MCID).</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>กรุณากรอกรหัสร้านค้า (MCID)</translation>
    </message>
    <message>
        <source>The merchant id (MCID) is too long: at most %1 characters.</source>
        <extracomment>English original; faithful translation. %1: the most characters allowed</extracomment>
        <translation>รหัสร้านค้า (MCID) ยาวเกินไป: ไม่เกิน %1 ตัวอักษร</translation>
    </message>
    <message>
        <source>Enter the merchant category code (MCC).</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>กรุณากรอกรหัสประเภทร้านค้า (MCC)</translation>
    </message>
    <message>
        <source>The merchant category code (MCC) is too long: at most %1 characters.</source>
        <extracomment>English original; faithful translation. %1: the most characters allowed</extracomment>
        <translation>รหัสประเภทร้านค้า (MCC) ยาวเกินไป: ไม่เกิน %1 ตัวอักษร</translation>
    </message>
</context>
<context>
    <name>EvqrSettingsPopup</name>
    <message>
        <source>EVQR code settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตั้งค่า evqr code</translation>
    </message>
    <message>
        <source>Save code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>บันทึกรหัส</translation>
    </message>
</context>
<context>
    <name>ExchangeRateScreen</name>
    <message>
        <source>Updated: %1</source>
        <translation>อัปเดต: %1</translation>
    </message>
    <message>
        <source>Base: LAK</source>
        <translation>สกุลเงินหลัก: LAK</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>ใช้งาน</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Sell %1</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ขาย %1</translation>
    </message>
    <message>
        <source>Enable currency</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เปิดใช้สกุลเงิน</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>แก้ไขอัตรา</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>แก้ไข %1</translation>
    </message>
    <message>
        <source>Sell rate</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>อัตราขาย</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>บันทึก</translation>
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
    <name>GlassLaoQRApp</name>
    <message>
        <source>Today&apos;s total</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยอดวันนี้</translation>
    </message>
    <message>
        <source>Value %1₭</source>
        <extracomment>Lao original; faithful translation. %1: the sum of the listed payments</extracomment>
        <translation>มูลค่า %1₭</translation>
    </message>
    <message>
        <source>Create QR</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>สร้าง QR</translation>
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
    <message>
        <source>Type the code</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>พิมพ์รหัส</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Scan QR code/Barcode</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>สแกน QR โค้ด/บาร์โค้ด</translation>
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
    <name>HelpSupportPage</name>
    <message>
        <source>Help</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ช่วยเหลือ (Help)</translation>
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
    <name>KitchenDashboard</name>
    <message>
        <source>In queue</source>
        <extracomment>Thai original &quot;เข้าคิว&quot;; faithful translation</extracomment>
        <translation>เข้าคิว</translation>
    </message>
    <message>
        <source>Cooking</source>
        <extracomment>Thai original &quot;กำลังทำ&quot;; faithful translation</extracomment>
        <translation>กำลังทำ</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Thai original &quot;เสร็จแล้ว&quot;; faithful translation</extracomment>
        <translation>เสร็จแล้ว</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Thai original &quot;กลับ&quot;; faithful translation</extracomment>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Kitchen Display</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>จอแสดงผลครัว</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Thai original &quot;ทั้งหมด&quot;; faithful translation</extracomment>
        <translation>ทั้งหมด</translation>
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
    <name>LaoQrPageController</name>
    <message>
        <source>Please set the EVQR code first</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>กรุณาตั้งรหัส EVQR ก่อน</translation>
    </message>
</context>
<context>
    <name>LaoQrPayment</name>
    <message>
        <source>Paid by Lao QR: %1 ₭</source>
        <extracomment>English original; faithful translation. %1: the amount paid, formatted</extracomment>
        <translation>ชำระด้วยลาว QR: %1 ₭</translation>
    </message>
    <message>
        <source>Lao QR payment recorded: %1 ₭</source>
        <extracomment>English original; faithful translation. A typed-amount code was paid; %1: the amount, formatted</extracomment>
        <translation>บันทึกการชำระลาว QR แล้ว: %1 ₭</translation>
    </message>
    <message>
        <source>This payment confirmation is for another shop.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>การยืนยันการชำระนี้เป็นของร้านอื่น</translation>
    </message>
    <message>
        <source>This payment confirmation names no Lao QR code of this till.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>การยืนยันการชำระนี้ไม่ตรงกับรหัสลาว QR ใดของเครื่องนี้</translation>
    </message>
    <message>
        <source>This payment confirmation is for another code, not the one on screen.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>การยืนยันการชำระนี้เป็นของรหัสอื่น ไม่ใช่รหัสที่แสดงบนหน้าจอ</translation>
    </message>
    <message>
        <source>The server has no record of this payment.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เซิร์ฟเวอร์ไม่มีบันทึกการชำระนี้</translation>
    </message>
    <message>
        <source>This payment has already settled a bill.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>การชำระนี้ถูกใช้ชำระบิลไปแล้ว</translation>
    </message>
    <message>
        <source>The bill this code was made for is no longer open.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>บิลที่สร้างรหัสนี้ไม่ได้เปิดอยู่แล้ว</translation>
    </message>
    <message>
        <source>Paid %1 ₭, still due %2 ₭</source>
        <extracomment>English original; faithful translation. %1: the amount paid, %2: what the bill still needs, both formatted</extracomment>
        <translation>ชำระแล้ว %1 ₭ ยังค้าง %2 ₭</translation>
    </message>
    <message>
        <source>The payment is confirmed but the sale was not posted. Settle it from the notifications.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ยืนยันการชำระแล้ว แต่ยังไม่ได้บันทึกการขาย กรุณาชำระจากรายการแจ้งเตือน</translation>
    </message>
    <message>
        <source>Checking the payment with the server…</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>กำลังตรวจสอบการชำระกับเซิร์ฟเวอร์…</translation>
    </message>
</context>
<context>
    <name>ListCustomerScreen</name>
    <message>
        <source>Customer list</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>รายการลูกค้า</translation>
    </message>
    <message>
        <source>Search customers</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ค้นหาลูกค้า</translation>
    </message>
    <message>
        <source> No customer data ! </source>
        <extracomment>Lao original; faithful translation. Keep the spaces around it</extracomment>
        <translation> ไม่มีข้อมูลลูกค้า ! </translation>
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
    <message>
        <source>The sign-in could not be saved on this device. Try again.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ไม่สามารถบันทึกการเข้าสู่ระบบในเครื่องนี้ได้ กรุณาลองใหม่</translation>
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
        <source>This report is not available on this till yet</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>รายงานนี้ยังไม่มีในเครื่องนี้</translation>
    </message>
</context>
<context>
    <name>NotificationListScreen</name>
    <message>
        <source>Back</source>
        <extracomment>Thai original &quot;กลับ&quot;; faithful translation</extracomment>
        <translation>กลับ</translation>
    </message>
</context>
<context>
    <name>NotifyController</name>
    <message>
        <source>Please wait...</source>
        <extracomment>Thai original &quot;โปรดรอสักครู่...&quot; and &quot;กำลังพีม...&quot;; faithful translation</extracomment>
        <translation>โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>กำลังพีม...</translation>
    </message>
    <message>
        <source>Do you really want to confirm?</source>
        <extracomment>Lao original &quot;ທ່ານຕ້ອງການຢືນຢັນ ແທ້ບໍ່?&quot;; faithful translation</extracomment>
        <translation>คุณต้องการยืนยันจริงหรือไม่?</translation>
    </message>
    <message>
        <source>Confirm it was received</source>
        <extracomment>Lao original &quot;ຢືນຢັນການ ຮັບແລ້ວ&quot;; faithful translation</extracomment>
        <translation>ยืนยันว่ารับแล้ว</translation>
    </message>
    <message>
        <source>Remove this notice anyway?</source>
        <extracomment>English original; faithful translation. Asked under the reason a bank notice settled nothing</extracomment>
        <translation>ลบการแจ้งเตือนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Remove the notice</source>
        <extracomment>English original; faithful translation. The button that removes a bank notice that settled nothing</extracomment>
        <translation>ลบการแจ้งเตือน</translation>
    </message>
</context>
<context>
    <name>NotifyOrderScreen</name>
    <message>
        <source>Back</source>
        <extracomment>Thai original &quot;กลับ&quot;; faithful translation</extracomment>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>No new food orders yet</source>
        <extracomment>Lao original &quot;ຍັງບໍ່ມີລາຍການສັ່ງອາຫານໃໝ່&quot;; faithful translation</extracomment>
        <translation>ยังไม่มีรายการสั่งอาหารใหม่</translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>Lao original &quot;ໂຕ໋ະ %1&quot;; faithful translation. %1: the table</extracomment>
        <translation>โต๊ะ %1</translation>
    </message>
</context>
<context>
    <name>OrderActions</name>
    <message>
        <source>A kitchen ticket could not be saved on this device. It prints while the app stays open; do not close the app until it has printed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>บันทึกใบสั่งครัวในเครื่องนี้ไม่สำเร็จ จะพิมพ์ออกขณะที่แอปยังเปิดอยู่ กรุณาอย่าปิดแอปจนกว่าจะพิมพ์เสร็จ</translation>
    </message>
    <message>
        <source>The kitchen has tickets for these items, but the server does not have them in the table&apos;s order. Check each order and add what is missing:</source>
        <extracomment>English original; faithful translation. Followed by one line per table</extracomment>
        <translation>ครัวได้รับใบสั่งรายการเหล่านี้แล้ว แต่เซิร์ฟเวอร์ไม่มีในออเดอร์ของโต๊ะ กรุณาตรวจสอบออเดอร์ของแต่ละโต๊ะและเพิ่มรายการที่ขาด:</translation>
    </message>
    <message>
        <source>Table %1: %2</source>
        <extracomment>English original; faithful translation. %1: the table, %2: the items</extracomment>
        <translation>โต๊ะ %1: %2</translation>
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
    <name>PictureFiles</name>
    <message>
        <source>%1 is not a picture.</source>
        <extracomment>English original; faithful translation. %1: a file name</extracomment>
        <translation>%1 ไม่ใช่รูปภาพ</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB.</source>
        <extracomment>English original; faithful translation. %1: a file name</extracomment>
        <translation>%1 ใหญ่กว่า 5 MB</translation>
    </message>
</context>
<context>
    <name>PopupImageSelect</name>
    <message>
        <source>Camera</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>กล้องถ่ายภาพ</translation>
    </message>
    <message>
        <source>Choose from the album</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เลือกจากอัลบั้ม</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ปิดออก</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>English original; faithful translation. The file picker&apos;s filter</extracomment>
        <translation>รูปภาพ</translation>
    </message>
</context>
<context>
    <name>PosScreen</name>
    <message>
        <source>Search product name/code...</source>
        <translation>ค้นหาสินค้า ชื่อ/รหัส...</translation>
    </message>
</context>
<context>
    <name>PrintAgain</name>
    <message>
        <source>The bill did not print</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>บิลไม่ได้พิมพ์ออกมา</translation>
    </message>
    <message>
        <source>The QR code did not print</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>คิวอาร์โค้ดไม่ได้พิมพ์ออกมา</translation>
    </message>
    <message>
        <source>The receipt did not print</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ใบเสร็จไม่ได้พิมพ์ออกมา</translation>
    </message>
    <message>
        <source>The printer keeps it and prints it once it is ready again.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เครื่องพิมพ์เก็บไว้และจะพิมพ์ออกเมื่อพร้อมอีกครั้ง</translation>
    </message>
    <message>
        <source>Print it again?</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>พิมพ์อีกครั้งไหม?</translation>
    </message>
</context>
<context>
    <name>PrintFailureText</name>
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
    <message>
        <source>The printer does not answer</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เครื่องพิมพ์ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>The printer&apos;s queue is stopped</source>
        <extracomment>English original; faithful translation. A &quot;queue&quot; is the computer&apos;s print queue.</extracomment>
        <translation>คิวพิมพ์ของเครื่องพิมพ์ถูกหยุด</translation>
    </message>
    <message>
        <source>The print job is held by the computer</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>งานพิมพ์ถูกพักไว้ในคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>The printer&apos;s queue is gone from this computer</source>
        <extracomment>English original; faithful translation. A &quot;queue&quot; is the computer&apos;s print queue.</extracomment>
        <translation>คิวพิมพ์ของเครื่องพิมพ์ไม่มีในคอมพิวเตอร์นี้แล้ว</translation>
    </message>
    <message>
        <source>The computer&apos;s print service is not running</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>บริการพิมพ์ของคอมพิวเตอร์ไม่ทำงาน</translation>
    </message>
    <message>
        <source>This kind of printer is not available on this device</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เครื่องพิมพ์ประเภทนี้ไม่มีในอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Cannot connect to the printer!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ไม่สามารถเชื่อมต่อเครื่องพิมพ์ !</translation>
    </message>
</context>
<context>
    <name>PrinterDeviceSheetController</name>
    <message>
        <source>There is no Bluetooth adapter on this device</source>
        <translation>อุปกรณ์นี้ไม่มีบลูทูธ</translation>
    </message>
    <message>
        <source>The SUNMI built-in printer is not available on this device</source>
        <translation>เครื่องพิมพ์ในตัว SUNMI ไม่มีในอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>No printer was found</source>
        <translation>ไม่พบเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>No printer was found: %1</source>
        <translation>ไม่พบเครื่องพิมพ์: %1</translation>
    </message>
    <message>
        <source>Bluetooth is turned off on this device</source>
        <translation>บลูทูธของอุปกรณ์นี้ปิดอยู่</translation>
    </message>
    <message>
        <source>Connect error: %1</source>
        <translation>เชื่อมต่อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>the printer did not answer</source>
        <translation>เครื่องพิมพ์ไม่ตอบสนอง</translation>
    </message>
</context>
<context>
    <name>PrinterEditController</name>
    <message>
        <source>Other model (Ethernet)</source>
        <translation>รุ่นอื่น (Ethernet)</translation>
    </message>
    <message>
        <source>Bluetooth printer</source>
        <translation>เครื่องพิมพ์บลูทูธ</translation>
    </message>
    <message>
        <source>USB printer</source>
        <translation>เครื่องพิมพ์ USB</translation>
    </message>
    <message>
        <source>This field cannot be blank</source>
        <translation>ช่องนี้ห้ามว่าง</translation>
    </message>
    <message>
        <source>This is not an IP address or a host name</source>
        <translation>นี่ไม่ใช่ที่อยู่ IP หรือชื่อโฮสต์</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535</source>
        <translation>พอร์ตต้องเป็นตัวเลขตั้งแต่ 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Please choose a Bluetooth printer</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>โปรดเลือกเครื่องพิมพ์บลูทูธ</translation>
    </message>
    <message>
        <source>Please choose a USB printer</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>โปรดเลือกเครื่องพิมพ์ USB</translation>
    </message>
    <message>
        <source>The printer could not be stored</source>
        <translation>ไม่สามารถบันทึกเครื่องพิมพ์ได้</translation>
    </message>
    <message>
        <source>Testing the printer...</source>
        <extracomment>Thai original; faithful translation. The printing dialog&apos;s title</extracomment>
        <translation>กำลังทดสอบการพิมพ์...</translation>
    </message>
    <message>
        <source>Please wait a moment</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>USB printer not found</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ไม่พบเครื่องพิมพ์ USB</translation>
    </message>
    <message>
        <source>Printing failed, please try again</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>พิมพ์ไม่สำเร็จ กรุณาลองใหม่</translation>
    </message>
    <message>
        <source>The SUNMI built-in printer is not available on this device</source>
        <translation>เครื่องพิมพ์ในตัว SUNMI ไม่มีในอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Cannot connect to the printer</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>ไม่สามารถเชื่อมต่อเครื่องพิมพ์ได้</translation>
    </message>
    <message>
        <source>Searching the network: %1 of %2</source>
        <translation>กำลังค้นหาในเครือข่าย: %1 จาก %2</translation>
    </message>
    <message>
        <source>No printer answered on port %1</source>
        <translation>ไม่มีเครื่องพิมพ์ตอบรับที่พอร์ต %1</translation>
    </message>
    <message>
        <source>Printers found: %1</source>
        <translation>พบเครื่องพิมพ์: %1</translation>
    </message>
    <message>
        <source>Timeout: printer id=%1 is not in the state</source>
        <extracomment>Thai original &quot;Timeout: ไม่พบ printer id=%1 ใน state&quot;; faithful translation. %1: the printer&apos;s id</extracomment>
        <translation>หมดเวลา: ไม่พบเครื่องพิมพ์ id=%1</translation>
    </message>
    <message>
        <source>The test ticket could not be queued on this device</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ไม่สามารถส่งใบทดสอบเข้าคิวบนเครื่องนี้ได้</translation>
    </message>
    <message>
        <source>Test ticket sent to %1</source>
        <extracomment>English original; faithful translation. %1: the printer&apos;s name</extracomment>
        <translation>ส่งใบทดสอบไปที่ %1 แล้ว</translation>
    </message>
    <message>
        <source>The test ticket printed on %1</source>
        <extracomment>English original; faithful translation. %1: the printer&apos;s name</extracomment>
        <translation>ใบทดสอบพิมพ์ที่ %1 แล้ว</translation>
    </message>
    <message>
        <source>the printer did not answer</source>
        <extracomment>English original; faithful translation. Why a test ticket failed, when the printer gave no reason</extracomment>
        <translation>เครื่องพิมพ์ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>The test ticket did not print on %1: %2</source>
        <extracomment>English original; faithful translation. %1: the printer&apos;s name, %2: why it failed</extracomment>
        <translation>ใบทดสอบไม่ได้พิมพ์ที่ %1: %2</translation>
    </message>
    <message>
        <source>The test ticket is still waiting for %1</source>
        <extracomment>English original; faithful translation. %1: the printer&apos;s name</extracomment>
        <translation>ใบทดสอบยังรอ %1 อยู่</translation>
    </message>
    <message>
        <source>Enter the addresses to search, as first-last, at most %1</source>
        <extracomment>English original; faithful translation. %1 is the most addresses one search covers.</extracomment>
        <translation>ป้อนที่อยู่ที่จะค้นหา เป็น แรก-สุดท้าย ไม่เกิน %1</translation>
    </message>
</context>
<context>
    <name>PrinterListController</name>
    <message>
        <source>No printer</source>
        <extracomment>Lao original; faithful translation. The chooser&apos;s entry for no kitchen printer</extracomment>
        <translation>ไม่กำหนดเครื่องพิมพ์</translation>
    </message>
</context>
<context>
    <name>PrinterListScreen</name>
    <message>
        <source>No category data</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ไม่มีข้อมูลหมวด</translation>
    </message>
</context>
<context>
    <name>ProductAddScreen</name>
    <message>
        <source>Add/Edit Product</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>เพิ่ม/แก้ไข สินค้า</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>หมวดหมู่</translation>
    </message>
    <message>
        <source>Barcode/Product code</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>บาร์โค้ด/รหัสสินค้า</translation>
    </message>
    <message>
        <source>Generate code automatically, e.g. 001</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>สร้างรหัสอัตโนมัติ เช่น 001</translation>
    </message>
    <message>
        <source>Product name</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ชื่อสินค้า</translation>
    </message>
    <message>
        <source>e.g. Coke can 325 ml</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>เช่น โค้กกระป๋อง 325 มล.</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ต้นทุน</translation>
    </message>
    <message>
        <source>Price/Sale</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ราคา/ขาย</translation>
    </message>
    <message>
        <source>Printer</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Selling price</source>
        <extracomment>Thai, Lao and English original. Followed by the unit id in brackets</extracomment>
        <translation>ราคาขาย</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>หน่วย</translation>
    </message>
    <message>
        <source>Calculate selling price</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>คำนวณราคาขาย</translation>
    </message>
    <message>
        <source>Add packaging</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>เพิ่มบรรจุภัณฑ์</translation>
    </message>
    <message>
        <source>Photo</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Choose from gallery</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>เลือกจากคลังรูป</translation>
    </message>
    <message>
        <source>Camera</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>กล้องถ่ายรูป</translation>
    </message>
    <message>
        <source>AddPhotoProduct</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>เพิ่มรูปภาพสินค้า</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>English original; faithful translation. The file picker&apos;s filter</extracomment>
        <translation>รูปภาพ</translation>
    </message>
</context>
<context>
    <name>ProductAppBar</name>
    <message>
        <source>Search product name/code...</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ค้นหาสินค้า ชื่อ/รหัส...</translation>
    </message>
</context>
<context>
    <name>ProductEditController</name>
    <message>
        <source>Enter a number</source>
        <extracomment>English original; faithful translation. Under an amount or quantity field</extracomment>
        <translation>กรุณาป้อนตัวเลข</translation>
    </message>
    <message>
        <source>Must not be negative</source>
        <extracomment>English original; faithful translation. Under an amount or quantity field</extracomment>
        <translation>ต้องไม่ติดลบ</translation>
    </message>
    <message>
        <source>At most 12 digits</source>
        <extracomment>English original; faithful translation. Under an amount or quantity field</extracomment>
        <translation>ไม่เกิน 12 หลัก</translation>
    </message>
    <message>
        <source>Please enter Product name</source>
        <extracomment>Thai, Lao and English original: &quot;Please enter&quot; and the field&apos;s name</extracomment>
        <translation>กรุณาป้อน ชื่อสินค้า</translation>
    </message>
    <message>
        <source>Please enter Product code</source>
        <extracomment>Thai, Lao and English original: &quot;Please enter&quot; and the field&apos;s name</extracomment>
        <translation>กรุณาป้อน รหัสสินค้า</translation>
    </message>
    <message>
        <source>This product code already exists. Please enter a new code.</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>รหัสสินค้านี้มีอยู่แล้ว กรุณาใส่รหัสใหม่</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>English original; faithful translation. %1: the server&apos;s reason</extracomment>
        <translation>บันทึกไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Upload cancelled. The product was not changed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ยกเลิกการอัปโหลดแล้ว สินค้าไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>No camera is available on this device</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ไม่พบกล้องบนเครื่องนี้</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>เลือก เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>No kitchen printer: this product will not print in the kitchen.</source>
        <extracomment>English original; faithful translation. Under the product editor&apos;s printer field</extracomment>
        <translation>ไม่มีเครื่องพิมพ์ครัว: สินค้านี้จะไม่พิมพ์ในครัว</translation>
    </message>
    <message>
        <source>%1 is saved without a kitchen printer: it will not print in the kitchen.</source>
        <extracomment>English original; faithful translation. %1: the product&apos;s name</extracomment>
        <translation>บันทึก %1 แล้วโดยไม่มีเครื่องพิมพ์ครัว: จะไม่พิมพ์ในครัว</translation>
    </message>
</context>
<context>
    <name>ProductItemCard</name>
    <message>
        <source>Printer</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Price</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ราคา</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>ProductScreen</name>
    <message>
        <source>Import CSV</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>นำเข้า CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ส่งออก CSV</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <extracomment>English original; faithful translation. The file picker&apos;s filter</extracomment>
        <translation>ตารางข้อมูล</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>ProductScreenController</name>
    <message>
        <source>Delete the product %1?</source>
        <extracomment>English original; faithful translation. %1: the product&apos;s name</extracomment>
        <translation>ลบสินค้า %1 หรือไม่?</translation>
    </message>
    <message>
        <source>Delete product</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ลบสินค้า</translation>
    </message>
    <message>
        <source>Data not found</source>
        <extracomment>Thai, Lao and English original</extracomment>
        <translation>ไม่พบข้อมูล</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <extracomment>English original; faithful translation. %1: the file</extracomment>
        <translation>ไม่สามารถเขียน %1</translation>
    </message>
    <message>
        <source>%1 products written to %2.</source>
        <extracomment>English original; faithful translation. %1: how many products, %2: the file</extracomment>
        <translation>บันทึกสินค้า %1 รายการลง %2 แล้ว</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <extracomment>English original; faithful translation. %1: the file</extracomment>
        <translation>ไม่สามารถอ่าน %1</translation>
    </message>
    <message>
        <source>%1 products saved; %2 was not: %3</source>
        <extracomment>English original; faithful translation. %1: saved so far, %2: the product&apos;s code, %3: the reason</extracomment>
        <translation>บันทึกแล้ว %1 รายการ; %2 ไม่สำเร็จ: %3</translation>
    </message>
    <message>
        <source>%1 products imported.</source>
        <extracomment>English original; faithful translation. %1: how many products</extracomment>
        <translation>นำเข้าสินค้า %1 รายการแล้ว</translation>
    </message>
    <message>
        <source>Nothing was imported. These lines cannot go:</source>
        <extracomment>English original; faithful translation. Followed by one line per problem</extracomment>
        <translation>ไม่ได้นำเข้าข้อมูลใดเลย บรรทัดเหล่านี้นำเข้าไม่ได้:</translation>
    </message>
    <message>
        <source>%1: the server already has this product code and could not give it back.</source>
        <extracomment>English original; faithful translation. %1: the product code</extracomment>
        <translation>%1: เซิร์ฟเวอร์มีรหัสสินค้านี้อยู่แล้ว แต่อ่านข้อมูลกลับมาไม่ได้</translation>
    </message>
    <message>
        <source>%1: the server could not say whether the code is free: %2</source>
        <extracomment>English original; faithful translation. %1: the product code, %2: the reason</extracomment>
        <translation>%1: เซิร์ฟเวอร์ตอบไม่ได้ว่ารหัสนี้ว่างหรือไม่: %2</translation>
    </message>
    <message>
        <source>Import the same file again to save the rest.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>นำเข้าไฟล์เดิมอีกครั้งเพื่อบันทึกส่วนที่เหลือ</translation>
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
    <name>QrAcountBank</name>
    <message>
        <source>The payment QR will appear on the receipt
of the QR Order system.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>QR ชำระเงินจะปรากฏในใบเสร็จรับเงิน
ของระบบ Qr Order</translation>
    </message>
    <message>
        <source>Copy link</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>คัดลอกลิงก์</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>แชร์</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Tap here to edit</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>แตะที่นี่เพื่อแก้ไข</translation>
    </message>
</context>
<context>
    <name>ReceiptListController</name>
    <message>
        <source>An error occurred: %1</source>
        <extracomment>Thai original &quot;เกิดข้อผิดพลาด: &quot;; faithful translation. %1: the error</extracomment>
        <translation>เกิดข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Bill total %1</source>
        <extracomment>%1: the bill&apos;s total; th &quot;ยอดบิล %1&quot;, lo &quot;ຍອດບິນ %1&quot;</extracomment>
        <translation>ยอดบิล %1</translation>
    </message>
    <message>
        <source>Customer: Cash</source>
        <extracomment>th &quot;ลูกค้า: เงินสด&quot;, lo &quot;ລູກຄ້າ: ເງິນສົດ&quot;</extracomment>
        <translation>ลูกค้า: เงินสด</translation>
    </message>
    <message>
        <source>Please wait</source>
        <extracomment>Thai original &quot;โปรดรอสักครู่&quot; and &quot;กำลังพิมพ์ใบเสร็จใหม่&quot;; faithful translation</extracomment>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>Printing the receipt again</source>
        <translation>กำลังพิมพ์ใบเสร็จใหม่</translation>
    </message>
    <message>
        <source>ID: %1 • Cus: %2 • Date: %3</source>
        <extracomment>%1 the bill&apos;s number, %2 the customer, %3 the date: th &quot;เลขที่บิล: %1 • ลูกค้า: %2 • วันที่: %3&quot;, lo &quot;ເລກທີ່ບິນ: %1 • ລູກຄ້າ: %2 • ວັນທີ່: %3&quot;</extracomment>
        <translation>เลขที่บิล: %1 • ลูกค้า: %2 • วันที่: %3</translation>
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
    <name>ReceiptScreenController</name>
    <message>
        <source>Change</source>
        <extracomment>Lao original (the receipt&apos;s change row); faithful translation. The money to give back when more than the total was paid</extracomment>
        <translation>เงินทอน</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <extracomment>Lao original; faithful translation. The total minus the amount typed</extracomment>
        <translation>ค้างชำระ</translation>
    </message>
    <message>
        <source>The amount can be at most %1 ₭</source>
        <extracomment>English original; faithful translation. %1: the largest amount the keypad takes</extracomment>
        <translation>จำนวนเงินสูงสุด %1 ₭</translation>
    </message>
    <message>
        <source>Payment complete</source>
        <extracomment>English original; faithful translation. Over the change after a settled bill</extracomment>
        <translation>ชำระเงินสำเร็จ</translation>
    </message>
</context>
<context>
    <name>ReceiptScreenDoc</name>
    <message>
        <source>Close</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>ReceiptSettingsController</name>
    <message>
        <source>Not saved: %1</source>
        <extracomment>English original; faithful translation. %1: the server&apos;s reason</extracomment>
        <translation>บันทึกไม่สำเร็จ: %1</translation>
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
    <name>ReorderableImageGrid</name>
    <message>
        <source>Cover</source>
        <extracomment>Lao original; faithful translation. %1: the picture&apos;s place, from 1</extracomment>
        <translation>หน้าปก</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>รูปที่ %1</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Date: </source>
        <extracomment>Before the report&apos;s range; th &quot;วันที่: &quot;, lo &quot;ວັນທີ່: &quot;</extracomment>
        <translation>วันที่: </translation>
    </message>
    <message>
        <source>Top products by amount</source>
        <translation>สินค้าขายดีตามยอดเงิน</translation>
    </message>
    <message>
        <source>Sales per hour</source>
        <translation>ยอดขายรายชั่วโมง</translation>
    </message>
    <message>
        <source>Sales per day</source>
        <translation>ยอดขายรายวัน</translation>
    </message>
    <message>
        <source>The server could not send the report. The rows below are the previous ones.</source>
        <translation>เซิร์ฟเวอร์ส่งรายงานไม่ได้ รายการด้านล่างเป็นรายการก่อนหน้า</translation>
    </message>
    <message>
        <source>No sales in this range</source>
        <translation>ไม่มียอดขายในช่วงนี้</translation>
    </message>
    <message>
        <source>Data not found</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ไม่พบข้อมูล</translation>
    </message>
    <message>
        <source>By document</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตามเอกสาร</translation>
    </message>
    <message>
        <source>Report by product</source>
        <translation>รายงานตามสินค้า</translation>
    </message>
    <message>
        <source>Total amount</source>
        <extracomment>Thai &quot;รวมยอด&quot;, Lao &quot;ລວມຍອດ&quot;</extracomment>
        <translation>รวมยอด</translation>
    </message>
    <message>
        <source>Bill total %1</source>
        <extracomment>%1: the bill&apos;s total; th &quot;ยอดบิล %1&quot;, lo &quot;ຍອດບິນ %1&quot;</extracomment>
        <translation>ยอดบิล %1</translation>
    </message>
    <message>
        <source>ID: %1 • Cus: %2 • Date: %3</source>
        <extracomment>%1 document number, %2 customer, %3 date. Thai uses its own words for customer and date; Lao its own words for all three, as the receipts list does.</extracomment>
        <translation>ID: %1 • ลูกค้า: %2 • วันที่: %3</translation>
    </message>
    <message>
        <source>Quantity %1</source>
        <extracomment>Lao original; faithful translation. %1: the quantity</extracomment>
        <translation>จำนวน %1</translation>
    </message>
    <message>
        <source>Amount %1</source>
        <extracomment>Lao original; faithful translation. %1: the amount</extracomment>
        <translation>จำนวนเงิน %1</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>เอกสาร</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ลูกค้า</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ยอดรวม</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>สินค้า</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>จำนวนเงิน</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <extracomment>English original; faithful translation. %1: the file&apos;s path</extracomment>
        <translation>บันทึกไว้ที่ %1</translation>
    </message>
    <message>
        <source>%1 bills (%2) carry their day but no time, so they are not in the hours above.</source>
        <extracomment>English original; faithful translation. Under the hourly chart. %1: how many bills, %2: their total</extracomment>
        <translation>%1 บิล (%2) มีแต่วันที่ ไม่มีเวลา จึงไม่อยู่ในชั่วโมงด้านบน</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>English original; faithful translation. %1: the file&apos;s path, %2: why it could not be written</extracomment>
        <translation>บันทึก %1 ไม่ได้: %2</translation>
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
    <name>SetPrinterPage</name>
    <message>
        <source>Printer settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตั้งค่าเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>ใบเสร็จ</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>พิมพ์อัตโนมัติ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>SetReceiptPage</name>
    <message>
        <source>Receipt settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตั้งค่าบิลรับเงิน</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Receipt logo</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>โลโก้บิล</translation>
    </message>
    <message>
        <source>Shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ชื่อร้าน</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เบอร์โทรศัพท์</translation>
    </message>
    <message>
        <source>e.g. 020-123-4567</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>เช่น 020-123-4567</translation>
    </message>
</context>
<context>
    <name>SetSystemPage</name>
    <message>
        <source>System settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตั้งค่าระบบ</translation>
    </message>
    <message>
        <source>My shop has seating tables</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ร้านของฉันมีโต๊ะนั่ง</translation>
    </message>
    <message>
        <source>Confirm before printing orders</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยืนยันการพิมพ์ใบออเดอร์</translation>
    </message>
    <message>
        <source>Connect the bank QR system</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตั้งค่าเชื่อมระบบธนาคาร QR</translation>
    </message>
</context>
<context>
    <name>SettingScreen</name>
    <message>
        <source>Settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>Printer settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตั้งค่าการพิมพ์</translation>
    </message>
    <message>
        <source>General settings</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ตั้งค่าทั่วไป</translation>
    </message>
    <message>
        <source>Remove the account from the system</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ลบบัญชีออกจากระบบ</translation>
    </message>
    <message>
        <source>Frequently asked questions (FAQ)</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>คำถามที่พบบ่อย (FAQ)</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>วิดีโอสอนใช้งาน</translation>
    </message>
    <message>
        <source>Contact support</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>ติดต่อฝ่ายซัพพอร์ต</translation>
    </message>
    <message>
        <source>Report a problem / Feedback</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>แจ้งปัญหา / Feedback</translation>
    </message>
    <message>
        <source>System status</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>สถานะระบบ (System Status)</translation>
    </message>
    <message>
        <source>About the app / Version</source>
        <extracomment>Thai original; faithful translation</extracomment>
        <translation>เกี่ยวกับแอป / เวอร์ชัน</translation>
    </message>
    <message>
        <source>Could not launch %1</source>
        <extracomment>English original; faithful translation. %1: the help page&apos;s address</extracomment>
        <translation>เปิด %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Do you want to remove the account from the system?</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>คุณต้องการลบบัญชีออกจากระบบหรือไม่?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยืนยัน</translation>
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
    <name>StockListScreen</name>
    <message>
        <source>Branch/Warehouse</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>สาขา/คลังสินค้า</translation>
    </message>
    <message>
        <source>Search branch/warehouse</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ค้นหาสาขา/คลังสินค้า</translation>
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
    <message>
        <source>The order on screen has items that are not saved yet. Save them before opening table %1?</source>
        <extracomment>English original; faithful translation. %1: the table to open</extracomment>
        <translation>รายการบนหน้าจอยังไม่ได้บันทึก บันทึกก่อนเปิดโต๊ะ %1 หรือไม่?</translation>
    </message>
    <message>
        <source>Table %1 has items that are not saved yet. Save them to table %1 before opening table %2?</source>
        <extracomment>English original; faithful translation. %1: the open table, %2: the table to open</extracomment>
        <translation>โต๊ะ %1 มีรายการที่ยังไม่ได้บันทึก บันทึกเข้าโต๊ะ %1 ก่อนเปิดโต๊ะ %2 หรือไม่?</translation>
    </message>
    <message>
        <source>The kitchen already has their tickets.</source>
        <extracomment>English original; faithful translation. After the question to save unsaved items</extracomment>
        <translation>ครัวได้รับใบสั่งแล้ว</translation>
    </message>
    <message>
        <source>Items not saved</source>
        <extracomment>English original; faithful translation. The title of the question to save first</extracomment>
        <translation>รายการยังไม่ได้บันทึก</translation>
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
<context>
    <name>ToolsScreenPage</name>
    <message>
        <source>Print refund receipt</source>
        <extracomment>th &quot;พิมพ์ใบเสร็จคืนเงิน&quot;, lo &quot;ພິມບິນຮັບເງິນຄືນ&quot;</extracomment>
        <translation>พิมพ์ใบเสร็จคืนเงิน</translation>
    </message>
    <message>
        <source>Paid receipts</source>
        <extracomment>th &quot;รายการบิลที่ชำระแล้ว&quot;, lo &quot;ລາຍການບິນທີ່ຮັບເງິນ&quot;</extracomment>
        <translation>รายการบิลที่ชำระแล้ว</translation>
    </message>
    <message>
        <source>Open the cash drawer</source>
        <extracomment>Lao original &quot;ເປິດລີ້ນຊັບເກັບເງິນ&quot;; faithful translation</extracomment>
        <translation>เปิดลิ้นชักเก็บเงิน</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <extracomment>Lao original &quot;ຕັ້ງຄ່າເຄືອງພິມ&quot;; faithful translation</extracomment>
        <translation>ตั้งค่าเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Open Cash drawer</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>เปิดลิ้นชักเก็บเงิน</translation>
    </message>
    <message>
        <source>Setting Printer</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ตั้งค่าเครื่องพิมพ์</translation>
    </message>
</context>
<context>
    <name>UpdateUserController</name>
    <message>
        <source>Too long: at most %1 characters</source>
        <extracomment>English original; faithful translation. %1: the longest text allowed</extracomment>
        <translation>ยาวเกินไป: ไม่เกิน %1 ตัวอักษร</translation>
    </message>
    <message>
        <source>This is not an e-mail address</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>นี่ไม่ใช่ที่อยู่อีเมล</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>English original; faithful translation. %1: the server&apos;s reason</extracomment>
        <translation>บันทึกไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached: the change is kept on this till and sent at the next try.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ติดต่อเซิร์ฟเวอร์ไม่ได้: การเปลี่ยนแปลงถูกเก็บไว้ในเครื่องนี้และจะส่งในครั้งถัดไป</translation>
    </message>
</context>
<context>
    <name>UpdateUserScreen</name>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Enter the information</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ป้อนข้อมูล</translation>
    </message>
</context>
</TS>
