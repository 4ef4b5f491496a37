Keelview sample payload: placeholder boot loader module "usbserial_pl2303.mod".
