<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lo_LA">
<context>
    <name>AnimatedPrinterWarning</name>
    <message>
        <source>Cannot connect to the printer!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ສາມາດເຊື່ອມຕໍ່ເຄື່ອງພິມ !</translation>
    </message>
</context>
<context>
    <name>ApiBase</name>
    <message>
        <source>An error occurred on the server.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເກີດຂໍ້ຜິດພາດຈາກເຊີບເວີ.</translation>
    </message>
    <message>
        <source>Table %1 exists already, choose a new table.</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ໂຕ໋ະ %1 ມີແລ້ວ ເລືອກໂຕ໋ະໃຫມ່.</translation>
    </message>
    <message>
        <source>Bill %1 exists already, choose a new table.</source>
        <extracomment>Lao original; faithful translation. %1: the bill&apos;s (table&apos;s) id</extracomment>
        <translation>ບິນ %1 ມີແລ້ວ ເລືອກໂຕ໋ະໃຫມ່.</translation>
    </message>
    <message>
        <source>Product group %1 exists already.</source>
        <extracomment>Lao original; faithful translation. %1: the product group&apos;s id</extracomment>
        <translation>ກຸ່ມສິນຄ້າ %1 ມີແລ້ວ.</translation>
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
        <translation>ຕັ້ງຄ່າ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ຄົ້ນຫາ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>ເວີຊັນ</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ອອກລະບົບ</translation>
    </message>
</context>
<context>
    <name>CategoryChips</name>
    <message>
        <source>All</source>
        <extracomment>Lao original; faithful translation. The chip of every category</extracomment>
        <translation>ທັງໝົດ</translation>
    </message>
</context>
<context>
    <name>ChangePasswordController</name>
    <message>
        <source>New passwords do not match</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດໃໝ່ບໍ່ຕົງກັນ</translation>
    </message>
    <message>
        <source>The old password is incorrect</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດເກົ່າບໍ່ຖືກຕ້ອງ</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPopup</name>
    <message>
        <source>Change password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປ່ຽນລະຫັດຜ່ານ</translation>
    </message>
    <message>
        <source>Old password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດເກົ່າ</translation>
    </message>
    <message>
        <source>New password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລະຫັດໃໝ່</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຢືນຢັນລະຫັດໃໝ່</translation>
    </message>
    <message>
        <source>Save new password</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບັນທຶກລະຫັດໃໝ່</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຢືນຢັນ</translation>
    </message>
</context>
<context>
    <name>DrawerItem</name>
    <message>
        <source>Home</source>
        <translation>ໜ້າຫຼັກ</translation>
    </message>
    <message>
        <source>Master data</source>
        <translation>ຂໍ້ມູນຫຼັກ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>ສິນຄ້າ</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>ລູກຄ້າ</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>ອັດຕາແລກປ່ຽນ</translation>
    </message>
    <message>
        <source>Sales summary</source>
        <translation>ລາຍງານ ຍອດຂາຍ</translation>
    </message>
    <message>
        <source>Report by product</source>
        <translation>ລາຍງານຕາມສິນຄ້າ</translation>
    </message>
    <message>
        <source>By document</source>
        <translation>ຕາມ ເອກະສານ</translation>
    </message>
    <message>
        <source>Purchase summary</source>
        <translation>ລາຍງານ ຍອດຊື້</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>ສະຕ໋ອກ</translation>
    </message>
    <message>
        <source>Stock on hand (items)</source>
        <translation>ສິນຄ້າ ຄົງເຫລືອ</translation>
    </message>
    <message>
        <source>Stock on hand (value)</source>
        <translation>ມູນຄ່າ ຄົງເຫລືອ</translation>
    </message>
    <message>
        <source>Profit &amp; expense summary</source>
        <translation>ສະຫລຸບ ຍອດ ກຳໄລ-ລ່າຍຈ່າຍ</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>ກຳໄລ ເບື້ອງຕົ້ນ</translation>
    </message>
    <message>
        <source>Net profit after expense</source>
        <translation>ກຳໄລ ລົບລາຍຈ່າຍ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ຕັ້ງຄ່າ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ຊ່ວຍເຫຼືອ</translation>
    </message>
</context>
<context>
    <name>FallbackSecureStore</name>
    <message>
        <source>The system keyring did not answer; this session keeps its data in a private file on this till.</source>
        <translation>ບ່ອນເກັບລະຫັດຂອງລະບົບບໍ່ຕອບສະໜອງ, ຮອບນີ້ຈະເກັບຂໍ້ມູນໄວ້ໃນໄຟລ໌ສ່ວນຕົວຂອງເຄື່ອງນີ້</translation>
    </message>
</context>
<context>
    <name>GlassIdDialog</name>
    <message>
        <source>Quantity to cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈຳນວນທີ່ຕ້ອງການຍົກເລິກ</translation>
    </message>
    <message>
        <source>Please enter your ID</source>
        <extracomment>English original; faithful translation. Shown when the field is left blank</extracomment>
        <translation>Please enter your ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕົກລົງ</translation>
    </message>
</context>
<context>
    <name>GlassKeypadPage</name>
    <message>
        <source>OK</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕົກລົງ</translation>
    </message>
</context>
<context>
    <name>GlassPopup</name>
    <message>
        <source>Close</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປິດ</translation>
    </message>
</context>
<context>
    <name>GlassQRScannerScreen</name>
    <message>
        <source>No camera is available on this device</source>
        <translation>ບໍ່ພົບກ້ອງໃນເຄື່ອງນີ້</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ຍົກເລີກ</translation>
    </message>
</context>
<context>
    <name>GlassSendMailDialog</name>
    <message>
        <source>Account created, ready to use.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງບັນຊີສຳເລັດ ພ້ອມໃຊ້ງານ.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ປິດອອກ</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Search product name/code...</source>
        <translation>ຄົ້ນຫາສິນຄ້າ ຊື່/ລະຫັດ...</translation>
    </message>
    <message>
        <source>View list</source>
        <translation>ເບິ່ງລາຍການ</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Change language</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>Change language</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Cancel...</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>Cancel...</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>E-mail account name is incorrect!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເມວ ຊື່ບັນຊີ ບໍ່ຖຶກຕ້ອງ !</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>ກະລຸນາໃສ່ລະຫັດຜ່ານຂອງທ່ານ</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>ຢ່າງໜ້ອຍ 6 ຕົວອັກສອນ</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>ຍິນດີຕ້ອນຮັບກັບມາ</translation>
    </message>
    <message>
        <source>Email</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Hide password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>ລືມລະຫັດຜ່ານ ?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>ເຂົ້າສູ່ລະບົບ</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>ສະໝັກສະມາຊິກ</translation>
    </message>
    <message>
        <source>By continuing, you agree to our Terms and Privacy Policy.</source>
        <translation>ການສືບຕໍ່ໝາຍເຖິງທ່ານເຫັນດີນຳຂໍ້ກຳນົດ ແລະ ນະໂຍບາຍຄວາມເປັນສ່ວນຕົວຂອງພວກເຮົາ.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>ກຳລັງປະມວນຜົນ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message>
        <source>Request timed out. Check your internet.</source>
        <translation>ລໍຖ້ານານເກີນໄປ, ກວດເບິ່ງອິນເຕີເນັດ</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>ບໍ່ມີສັນຍານອິນເຕີເນັດ</translation>
    </message>
    <message>
        <source>Username or password is incorrect!</source>
        <translation>ຊື່ບັນຊີ ຫຼືລະຫັດບໍ່ຖືກຕ້ອງ!</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>ເຂົ້າສູ່ລະບົບບໍ່ສຳເລັດ</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <extracomment>Lao original; faithful translation. %1: the error&apos;s own text</extracomment>
        <translation>ເກີດຂໍ້ຜິດພາດ: %1</translation>
    </message>
    <message>
        <source>E-mail %1 is over its limit of once in 2 days!</source>
        <extracomment>Lao original; faithful translation. %1: the e-mail address, which may ask for a new password once in two days</extracomment>
        <translation>ເມວ %1 ເກີນຈຳກັດ 2 ວັນຄັ້ງ !</translation>
    </message>
</context>
<context>
    <name>MainScreenController</name>
    <message>
        <source>Could not launch %1</source>
        <extracomment>English original; faithful translation. %1: the help page&apos;s address</extracomment>
        <translation>Could not launch %1</translation>
    </message>
    <message>
        <source>The printer is out of paper</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຄື່ອງພິມໝົດເຈ້ຍ</translation>
    </message>
    <message>
        <source>The printer&apos;s cover is open</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ຝາເຄື່ອງພິມເປີດຢູ່</translation>
    </message>
    <message>
        <source>The printer is off-line</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ເຄື່ອງພິມບໍ່ພ້ອມໃຊ້ງານ</translation>
    </message>
</context>
<context>
    <name>OrderActions</name>
    <message>
        <source>A kitchen ticket could not be saved on this device. It prints while the app stays open; do not close the app until it has printed.</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>ບັນທຶກໃບສັ່ງເຮືອນຄົວໃນເຄື່ອງນີ້ບໍ່ໄດ້. ມັນຈະພິມອອກໃນຂະນະທີ່ແອັບຍັງເປີດຢູ່; ກະລຸນາຢ່າປິດແອັບຈົນກວ່າຈະພິມແລ້ວ.</translation>
    </message>
</context>
<context>
    <name>OrderController</name>
    <message>
        <source>Table %1</source>
        <extracomment>Lao original; faithful translation. %1: the open table&apos;s code</extracomment>
        <translation>ໂຕະ %1</translation>
    </message>
</context>
<context>
    <name>OrderLineRow</name>
    <message>
        <source>--- New items ---</source>
        <extracomment>Lao original; faithful translation. Above the lines not saved yet</extracomment>
        <translation>--- ລາຍການໃຫມ່ ---</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <extracomment>English original; faithful translation. %1: the line&apos;s remark</extracomment>
        <translation>Note: %1</translation>
    </message>
</context>
<context>
    <name>OrderPanel</name>
    <message>
        <source>- Order items</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>- ລາຍການອໍເດີ</translation>
    </message>
    <message>
        <source>Waiting for a sale</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລໍການຂາຍ</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ລວມຍອດ</translation>
    </message>
    <message>
        <source>Tax</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ອາກອນ</translation>
    </message>
    <message>
        <source>Amount due</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍອດຊຳລະ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation. Saves the order</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Take payment</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຮັບເງິນ</translation>
    </message>
</context>
<context>
    <name>OrderScreen</name>
    <message>
        <source>No items</source>
        <translation>ບໍ່ມີລາຍການ</translation>
    </message>
    <message>
        <source>Sum</source>
        <extracomment>Lao original; faithful translation. The lines&apos; amount before discount</extracomment>
        <translation>ລວມ</translation>
    </message>
    <message>
        <source>Discount</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຫລຸດ</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Lao original; faithful translation. What is to be paid</extracomment>
        <translation>ລວມຍອດ</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກັບຄືນ</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Lao original; faithful translation. Saves the order</extracomment>
        <translation>ບັນທຶກ</translation>
    </message>
    <message>
        <source>Pay</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຊຳລະເງິນ</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>Show password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Hide password</source>
        <extracomment>English original; faithful translation</extracomment>
        <translation>Hide password</translation>
    </message>
</context>
<context>
    <name>PayScreenSimbers</name>
    <message>
        <source>Choose a payment method</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເລືອກວິທີການຊໍາລະເງິນ</translation>
    </message>
</context>
<context>
    <name>PaymentMethod</name>
    <message>
        <source>Pay in cash</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍດ້ວຍເງິນສົດ</translation>
    </message>
    <message>
        <source>Pay by coupon</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍດ້ວຍຄູປອງ</translation>
    </message>
    <message>
        <source>Pay on credit</source>
        <extracomment>Lao original; faithful translation. The customer owes the amount</extracomment>
        <translation>ຈ່າຍຕິດຫນີ້</translation>
    </message>
    <message>
        <source>Pay by bank transfer</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍຜ່ານທະນາຄານ</translation>
    </message>
    <message>
        <source>Pay with a points card</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍຜ່ານບສະສົມແຕ້ມ</translation>
    </message>
    <message>
        <source>Pay with Lao QR Pay</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຈ່າຍຜ່ານລາວ QR Pay</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍົກເລີກ</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>In progress...</source>
        <extracomment>Lao original; faithful translation. The progress is not known yet</extracomment>
        <translation>ກຳລັງ...</translation>
    </message>
    <message>
        <source>Loading data...</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກຳລັງໂຫລດຂໍ້ມູນ...</translation>
    </message>
</context>
<context>
    <name>QRGenerateTablePage</name>
    <message>
        <source>ORDER QR</source>
        <extracomment>English original; faithful translation. The page&apos;s title</extracomment>
        <translation>ORDER QR</translation>
    </message>
    <message>
        <source>Scan to order food</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສະແກນເພື່ອສັ່ງອາຫານ</translation>
    </message>
    <message>
        <source>Table no.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເບີໂຕ໋ະ</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍອດເງິນ</translation>
    </message>
    <message>
        <source>Share QR code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ແຊ໌ຄິວອາໂຄດ</translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ໂຕ໋ະ %1</translation>
    </message>
</context>
<context>
    <name>ReceiptScreen</name>
    <message>
        <source>Sale total</source>
        <extracomment>Lao original; faithful translation. The order&apos;s total</extracomment>
        <translation>ຍອດຂາຍ</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <extracomment>Lao original; faithful translation. The total minus the amount typed</extracomment>
        <translation>ຍອດຄ້າງ</translation>
    </message>
    <message>
        <source>Pay in full</source>
        <extracomment>Lao original; faithful translation. Fills in the whole total</extracomment>
        <translation>ຈ່າຍເຕັມ</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຕົກລົງ</translation>
    </message>
</context>
<context>
    <name>RegisterController</name>
    <message>
        <source>Account created. We have sent your sign-in password to your Mail.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງບັນຊີສຳເລັດ. ລະຫັດເຂົ້າສູ່ລະບົບ ເຮົາໄດ້ສົ່ງໄປຍັງ Mail ຂອງທ່ານ.</translation>
    </message>
    <message>
        <source>Enter your e-mail</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ໃສ່ອີເມວຂອງທ່ານ</translation>
    </message>
    <message>
        <source>The e-mail is not valid</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ອີເມວບໍ່ຖືກຕ້ອງ</translation>
    </message>
    <message>
        <source>Enter your shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ໃສ່ຊື່ຮ້ານຄ້າຂອງທ່ານ</translation>
    </message>
    <message>
        <source>Register failed: %1</source>
        <extracomment>English original; faithful translation. %1: the error&apos;s own text</extracomment>
        <translation>Register failed: %1</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>Create your account</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງບັນຊີຂອງທ່ານ</translation>
    </message>
    <message>
        <source>E-mail</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ອີເມວ</translation>
    </message>
    <message>
        <source>Shop name</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຊື່ຮ້ານຄ້າ</translation>
    </message>
    <message>
        <source>Shop address</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ທີ່ຢູ່ ຮ້ານຄ້າ</translation>
    </message>
    <message>
        <source>Phone number</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເບີໂທລະສັບ</translation>
    </message>
    <message>
        <source>Create account</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງບັນຊີ</translation>
    </message>
    <message>
        <source>Already have an account? Sign in</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ມີບັນຊີແລ້ວບໍ? ເຂົ້າສູ່ລະບົບ</translation>
    </message>
</context>
<context>
    <name>SalePageController</name>
    <message>
        <source>No items to save</source>
        <translation>ບໍ່ມີລາຍການທີ່ຈະບັນທຶກ</translation>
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
        <translation>ບໍ່ສາມາດເຊື່ອມຕໍ່ເຄື່ອງພິມໄດ້</translation>
    </message>
    <message>
        <source>Do you want to delete this item?</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>ທ່ານຕ້ອງການລຶບລາຍການນີ້ບໍ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Lao original; faithful translation. A sample title of the screenshots</extracomment>
        <translation>ຢືນຢັນ</translation>
    </message>
    <message>
        <source>Please choose a product</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>ກະລຸນາເລືອກສິນຄ້າ</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <extracomment>Lao original; faithful translation. A sample message of the screenshots</extracomment>
        <translation>ເຊື່ອມຕໍ່ເຊີເວີບໍ່ໄດ້</translation>
    </message>
</context>
<context>
    <name>ServiceImageUpload</name>
    <message>
        <source>Upload failed!</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ອັບໂຫລດຂໍ້ມູນບໍ່ສຳເລັດ !</translation>
    </message>
</context>
<context>
    <name>SocketService</name>
    <message>
        <source>Table: %1</source>
        <extracomment>English original; faithful translation. %1: the table the customer sits at</extracomment>
        <translation>Table: %1</translation>
    </message>
</context>
<context>
    <name>TableCard</name>
    <message>
        <source>Table:%1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ໂຕ໋ະ:%1</translation>
    </message>
    <message>
        <source>%1 people</source>
        <extracomment>Lao original; faithful translation. %1: the number of guests</extracomment>
        <translation>%1 ຄົນ</translation>
    </message>
</context>
<context>
    <name>TableManager</name>
    <message>
        <source>Back</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ກັບຄືນ</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>View items</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ດູລາຍການ</translation>
    </message>
    <message>
        <source>Show the items in use</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສະແດງລາຍການທີ່ກຳລັງໃຊ້ງານ</translation>
    </message>
    <message>
        <source>Create QR code</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ສ້າງຄິວອາໂຄດ</translation>
    </message>
    <message>
        <source>Report a problem with this table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ແຈ້ງບັນຫາກ່ຽວກັບໂຕະນີ້</translation>
    </message>
    <message>
        <source>Move table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍ້າຍໂຕະ</translation>
    </message>
    <message>
        <source>Choose a new table for this order</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເລືອກໂຕະໃໝ່ສໍາລັບລາຍການນີ້</translation>
    </message>
    <message>
        <source>Check bill</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ເຊັກບິນ</translation>
    </message>
    <message>
        <source>Split this order by table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ແຍກລາຍການນີ້ໄປຕາມໂຕະ</translation>
    </message>
    <message>
        <source>Take payment/Close table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຮັບເງິນ/ປິດໂຕ໊ະ</translation>
    </message>
    <message>
        <source>Cancel table</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຍົກເລີກໂຕ໊ະ</translation>
    </message>
</context>
<context>
    <name>TableMenuSheet</name>
    <message>
        <source>Manage table %1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ຈັດການໂຕ໊ະ %1</translation>
    </message>
</context>
<context>
    <name>TableMoveToTable</name>
    <message>
        <source>Manage table %1</source>
        <extracomment>Lao original; faithful translation. %1: the table&apos;s id</extracomment>
        <translation>ຈັດການໂຕ໊ະ %1</translation>
    </message>
</context>
<context>
    <name>TablesController</name>
    <message>
        <source>Free</source>
        <extracomment>Lao original; faithful translation. A table&apos;s state</extracomment>
        <translation>ວ່າງ</translation>
    </message>
    <message>
        <source>Seated</source>
        <extracomment>Lao original; faithful translation. A table&apos;s state: guests are eating</extracomment>
        <translation>ນັ່ງທານ</translation>
    </message>
    <message>
        <source>Check bill</source>
        <extracomment>Lao original; faithful translation. A table&apos;s state: the bill was asked for</extracomment>
        <translation>ເຊັກບິນ</translation>
    </message>
    <message>
        <source>Table not found. Please choose a new table.</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ພົບໂຕະ ກະລຸນາເລືອກໂຕະໃໝ່.</translation>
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
        <translation>ທ່ານຕ້ອງການຍົກເລີກໂຕ໋ະ %1 ແທ້ບໍ່?</translation>
    </message>
    <message>
        <source>Confirm cancellation</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ຢືນຢັນການຍົກເລີກ</translation>
    </message>
</context>
<context>
    <name>ToastUi</name>
    <message>
        <source>No data found</source>
        <extracomment>Lao original; faithful translation</extracomment>
        <translation>ບໍ່ພົບຂໍ້ມູນ</translation>
    </message>
</context>
</TS>
