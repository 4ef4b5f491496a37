Keelview sample payload: placeholder boot loader module "usb.mod".
