Keelview sample payload: placeholder boot loader module "hexdump.mod".
