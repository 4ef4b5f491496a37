Keelview sample payload: placeholder boot loader module "relocator.mod".
