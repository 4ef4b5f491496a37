Keelview sample payload: placeholder boot loader module "usbserial_usbdebug.mod".
