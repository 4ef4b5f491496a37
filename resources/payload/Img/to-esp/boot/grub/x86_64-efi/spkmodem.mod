Keelview sample payload: placeholder boot loader module "spkmodem.mod".
