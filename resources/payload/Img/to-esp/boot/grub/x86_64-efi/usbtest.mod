Keelview sample payload: placeholder boot loader module "usbtest.mod".
