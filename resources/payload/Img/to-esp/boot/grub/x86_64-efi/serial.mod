Keelview sample payload: placeholder boot loader module "serial.mod".
