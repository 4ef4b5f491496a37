Keelview sample payload: placeholder boot loader module "usbms.mod".
