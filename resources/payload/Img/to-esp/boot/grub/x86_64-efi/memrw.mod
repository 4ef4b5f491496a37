Keelview sample payload: placeholder boot loader module "memrw.mod".
