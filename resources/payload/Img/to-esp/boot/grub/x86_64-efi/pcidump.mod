Keelview sample payload: placeholder boot loader module "pcidump.mod".
