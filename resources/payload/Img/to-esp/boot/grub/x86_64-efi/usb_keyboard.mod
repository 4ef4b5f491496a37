Keelview sample payload: placeholder boot loader module "usb_keyboard.mod".
